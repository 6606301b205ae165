#include "tests/playtest/player/Chores.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/Time.h"
#include "platform/input/Key.h"
#include "platform/navigation/NavMesh.h"
#include "platform/pictures/Sprite.h"

namespace Playtest {

namespace {

constexpr float StrikingDistance = 1.1f;
/// Metres. Near enough to a shelf to see what lies on it.
constexpr float ShelfReadingDistance = 3;

bool IsMedicine(ThingKind kind) {
    return kind == ThingKind::HeadacheRelief || kind == ThingKind::StomachRelief || kind == ThingKind::Medicine;
}

/// What a person knows of medicine: the card names the ache, and the box says what it cures.
bool IsRightFor(ThingKind kind, const TaskCard& card) {
    if (!IsMedicine(kind)) return true;
    if (card.Says("headHealUp")) return kind == ThingKind::HeadacheRelief;
    return !card.Says("stomachHealUp") || kind == ThingKind::StomachRelief;
}

/// What a person makes of the picture in a bubble: the things to bring, any of them.
struct BubbleWish {
    const char* picture;
    std::vector<ThingKind> things;
};

const BubbleWish Bubbles[] = {
    {"emoji:🪒", {ThingKind::Razor}},
    {"emoji:📖", {ThingKind::Book}},
    {"emoji:🎸", {ThingKind::Guitar}},
    {"emoji:🥊", {ThingKind::BoxingGloves}},
    {"buildings/barbell", {ThingKind::Bandages}},
    {"buildings/bars", {ThingKind::Bandages}},
    {"emoji:🏀", {ThingKind::Ball}},
    {"emoji:📞", {ThingKind::TelephoneCard}},
    {"emoji:🎯", {ThingKind::DartBox}},
    {"emoji:🧻", {ThingKind::Paper}},
    {"emoji:🧹", {ThingKind::CleanUpTools}},
    // A towel first, then the shampoo, as the card once said.
    {"emoji:🚿", {ThingKind::Towel, ThingKind::Shampoo}},
    {"emoji:🤢", {ThingKind::StomachRelief}},
    {"emoji:🤕", {ThingKind::HeadacheRelief}},
};

/// Where the words of a card send a person who sees nothing marked.
RoomKind RoomNamedBy(const TaskCard& card) {
    if (card.Says("shower") || card.Says("shave")) return RoomKind::Showers;
    if (card.Says("film") || card.Says("game")) return RoomKind::Media;
    if (card.Says("eat")) return RoomKind::Kitchen;
    return RoomKind::Other;
}

/// The pictures of `Bubbles`, in its order.
const std::vector<Sprite>& BubblePictures() {
    static const std::vector<Sprite> pictures = [] {
        std::vector<Sprite> all;
        for (const BubbleWish& wish : Bubbles) {
            const std::string_view text = wish.picture;
            all.push_back(text.starts_with("emoji:") ? Sprite::Emoji(std::string(text.substr(6)))
                                                     : Sprite::Named(wish.picture));
        }
        return all;
    }();
    return pictures;
}

} // namespace

Chores::Chores(const PlayedGame& game, Controls& controls, Walker& walker, const Sight& sight)
    : _game(game), _controls(controls), _walker(walker), _sight(sight) {}

bool Chores::Fight() {
    const std::optional<Thing> opponent = NextOpponent();
    if (opponent) Strike(opponent->handle);
    return opponent.has_value();
}

bool Chores::Strike(Handle prisoner) {
    if (!_walker.SetWeaponDrawn(true) || !prisoner || !_walker.Approach(prisoner, StrikingDistance)) return false;
    if (_sight.HandsFree()) _controls.Press(_game, HudButton::Action, Key::E);
    return true;
}

bool Chores::LoseFightWith(Handle prisoner) {
    // He feels the first blow, and sees the screen of one knocked out when he has lost.
    if (!Strike(prisoner) || !_controls.WaitUntil([this] { return !_sight.Enemies().empty(); }, 1)) return false;
    _controls.WaitUntil([this] { return _sight.Enemies().empty() || _sight.IsKnockedOut(); }, 90);
    return _sight.IsKnockedOut();
}

// Those who hit him he feels, and those in view who are after him he sees; the others are those with a fight's marker
// over them.
std::optional<Thing> Chores::NextOpponent() const {
    std::vector<Thing> wanted = _sight.Enemies();
    if (wanted.empty() && !_sight.Card().IsFight()) return std::nullopt;
    for (const Marker& marker : _sight.LitMarkers()) {
        if (marker.role == MarkerRole::Fight &&
            std::ranges::find(wanted, marker.on.handle, &Thing::handle) == wanted.end())
            wanted.push_back(marker.on);
    }
    if (wanted.empty()) return std::nullopt;
    const Vec3 feet = _sight.Feet();
    return *std::ranges::min_element(wanted, {}, [&](const Thing& prisoner) {
        const std::optional<Vec3> place = _sight.KnownPlace(prisoner.handle);
        return glm::distance(Math::Flat(place ? *place : prisoner.place), feet);
    });
}

// No move is followed by another look at the card: it may have changed by then.
bool Chores::WorkOnCard() {
    const TaskCard card = _sight.Card();
    if (!card.isShown) return false;
    if (card.stepKind == StepKind::FillTrays && FillTray()) return true;
    std::vector<Marker> lit = _sight.LitMarkers();
    // With something in his hands he first takes it to whoever has a marker over him, rather than drop it for the
    // next thing marked: two wanted things lying side by side would have him swap one for the other for ever.
    if (_sight.Carried()) {
        std::ranges::stable_partition(lit, [](const Marker& marker) { return marker.role == MarkerRole::Wants; });
    }
    return std::ranges::any_of(
        lit, [&](const Marker& marker) { return _sight.IsLit(marker.handle) && FollowMarker(card, marker); });
}

bool Chores::OpenAMarkedDoor() {
    if (_sight.Card().isShown) return false;
    for (const Marker& marker : _sight.LitMarkers()) {
        if (marker.role == MarkerRole::Thing && marker.on.kind == ThingKind::Door && FollowMarker({}, marker))
            return true;
    }
    return false;
}

bool Chores::ServeBubble() {
    const std::optional<Thing> carried = _sight.Carried();
    for (const Person& prisoner : _sight.PeopleInView()) {
        const auto refused = _refusedUntil.find(prisoner.handle);
        if (refused != _refusedUntil.end() && Time::Now() < refused->second) continue;
        if (!prisoner.bubble) continue;
        for (std::size_t i = 0; i < std::size(Bubbles); ++i) {
            if (*prisoner.bubble != BubblePictures()[i]) continue;
            const std::vector<ThingKind>& things = Bubbles[i].things;
            const auto isWanted = [&](ThingKind kind) { return std::ranges::find(things, kind) != things.end(); };
            if (carried && isWanted(carried->kind)) {
                if (_walker.Use(prisoner.handle, CommandType::Give)) return true;
                _refusedUntil[prisoner.handle] = Time::Now() + 60;
                return false;
            }
            if (const std::optional<Thing> thing = NearestKnown(isWanted)) return Take(thing->handle);
        }
    }
    return false;
}

bool Chores::LookWhereTheCardSays() {
    const TaskCard card = _sight.Card();
    // Speech bubbles mark nothing to do; a marker that does has an arrow at the screen's edge.
    if (!card.isShown || std::ranges::any_of(_sight.LitMarkers(), &Marker::hasArrow)) {
        _unmarkedSince = -1;
        return false;
    }
    if (_unmarkedSince < 0) _unmarkedSince = Time::Now();
    const RoomKind room = RoomNamedBy(card);
    if (room == RoomKind::Other || Time::Now() - _unmarkedSince < 20 || Time::Now() < _nextLookRound) return false;
    _nextLookRound = Time::Now() + 30;
    if (_sight.RoomIn() != room) {
        const std::optional<Vec3> middle = _sight.RoomMiddle(room);
        return middle && _walker.WalkTo(*middle);
    }
    for (int frame = 0; frame < 90; ++frame, _controls.Frame()) _controls.Turn(_game, {4, 0});
    return true;
}

std::optional<Thing> Chores::NearestKnown(const std::function<bool(ThingKind)>& isWanted) const {
    std::optional<Thing> nearest;
    const Vec3 feet = _sight.Feet();
    for (const Thing& thing : _sight.KnownThings()) {
        if (!isWanted(thing.kind)) continue;
        if (!nearest || glm::distance(thing.place, feet) < glm::distance(nearest->place, feet)) nearest = thing;
    }
    return nearest;
}

bool Chores::FollowMarker(const TaskCard& card, const Marker& marker) {
    const Thing& on = marker.on;
    switch (marker.role) {
        case MarkerRole::Wants: return Serve(card, on.handle);
        case MarkerRole::Talk: return card.stepKind == StepKind::SignOut && _walker.Use(on.handle, CommandType::Talk);
        case MarkerRole::Way: return _walker.GoThrough(marker.handle);
        case MarkerRole::Fight: return false;
        case MarkerRole::Thing: break;
    }
    const std::optional<Thing> carried = _sight.Carried();
    switch (on.kind) {
        case ThingKind::Door: {
            const bool isToOpen = card.stepKind != StepKind::CloseDoor;
            // Whether it stands open he learns only by looking at it, or at the lock beside it. What he saw a little
            // while ago he goes by, or he would walk from one marked door that is as it should be to the next for ever;
            // what he saw longer ago he goes and looks at again, for prisoners come and go through cell doors.
            constexpr double DoorMemorySeconds = 30;
            const std::optional<DoorSeen> seen = _sight.DoorAsSeen(on.handle);
            if (!seen || Time::Now() - seen->seenAt > DoorMemorySeconds)
                return _walker.Approach(_sight.LockOf(on.handle), 2.5f);
            return seen->isOpen != isToOpen && _walker.SetDoor(on.handle, isToOpen);
        }
        case ThingKind::Shelf: return TakeFromShelf(card, on.handle);
        case ThingKind::Officer: return _walker.EmptyHands() && _walker.Use(on.handle, CommandType::Talk);
        case ThingKind::Lever: {
            // Which way the lever stands he sees when he is there, and aims at it.
            if (!_sight.Sees(on.handle) && !_walker.Approach(on.handle)) return false;
            const std::optional<bool> isOpen = _sight.LeverAsSeen();
            return isOpen && !*isOpen && _walker.Use(on.handle, CommandType::OpenCells);
        }
        case ThingKind::ClothesShelf: {
            // What hangs on it he sees once he looks at it from near.
            if (!_sight.Sees(on.handle) && !GoAndLook(on.place)) return false;
            const std::vector<Thing> clothes = _sight.ThingsOn(on.handle);
            return !clothes.empty() && Take(clothes.front().handle);
        }
        case ThingKind::DiscDevice: return _walker.Use(on.handle, CommandType::Disk);
        case ThingKind::Pulpit: {
            // Whether the pulpit can be used its action button tells, once he aims at it.
            const auto isOffered = [&] {
                _controls.Frame();
                const std::vector<CommandType> shown = _controls.ShownCommands(_game);
                return std::ranges::find(shown, CommandType::StartRehabilitation) != shown.end();
            };
            if (!_walker.Approach(on.handle)) return false;
            // With his hands full it may offer nothing else.
            if (!isOffered() && (!carried || !_walker.EmptyHands() || !_walker.Approach(on.handle) || !isOffered()))
                return false;
            return _walker.EmptyHands() && _walker.Use(on.handle, CommandType::StartRehabilitation);
        }
        // Pins are for building, which no card asks for.
        case ThingKind::BuildPin: return false;
        case ThingKind::PostBox:
            if (card.stepKind != StepKind::PostParcel) return Take(on.handle);
            return carried && _walker.Use(on.handle, CommandType::Give);
        case ThingKind::Trays: return Take(on.handle);
        case ThingKind::Other:
        case ThingKind::Person:
        case ThingKind::Lock:
        case ThingKind::FoodDish: return false;
        // The marker says that it is to be taken; in view he sees whether it lies free.
        default: return (!_sight.Sees(on.handle) || _sight.LiesAbout(on.handle)) && Take(on.handle);
    }
}

bool Chores::Serve(const TaskCard& card, Handle prisoner) {
    if (card.stepKind == StepKind::TakeParcel) {
        // He takes his time to bring it out, and empty hands have to be waiting.
        return Take(prisoner) &&
               _controls.WaitUntil([this] { return _sight.Carried().has_value() || !_sight.IsFree(); }, 4);
    }
    const std::optional<Thing> carried = _sight.Carried();
    if (card.stepKind == StepKind::GiveMedicine && (!carried || !IsRightFor(carried->kind, card)))
        return TakeFromShelf(card, _sight.MedicineShelf());
    // The action button shows whether he will take it; the walker gives up if it does not.
    return carried && _walker.Use(prisoner, CommandType::Give);
}

// The tray shows which foods are still to go on it, and the one to have it stands at the window.
bool Chores::FillTray() {
    const std::optional<TrayView> tray = _sight.CarriedTray();
    if (!tray) return Take(_sight.TrayStack());
    if (tray->isFilled) {
        for (const Person& prisoner : _sight.PeopleInView()) {
            if (glm::distance(prisoner.place, _sight.ServingPlace()) < 0.8f)
                return _walker.Use(prisoner.handle, CommandType::Give);
        }
        return false;
    }
    if (!tray->dishes.empty()) return _walker.Use(tray->dishes.front(), CommandType::Take);
    // It was filled for an order that has gone, and has no room for this one.
    return tray->hasNoRoom && _walker.EmptyHands();
}

bool Chores::Take(Handle thing) {
    return thing && _walker.EmptyHands() && _walker.Use(thing, CommandType::Take);
}

bool Chores::TakeFromShelf(const TaskCard& card, Handle shelf) {
    // What lies on it he learns only by going over and looking at it.
    const std::optional<Vec3> place = _sight.KnownPlace(shelf);
    if (!place || !GoAndLook(*place)) return false;
    if (glm::distance(Math::Flat(*place), _sight.Feet()) > ShelfReadingDistance) return true;
    for (const Thing& thing : _sight.ThingsOn(shelf)) {
        if (IsRightFor(thing.kind, card)) return Take(thing.handle);
    }
    // A shelf is restocked only behind his back.
    const std::optional<Vec3> away =
        _sight.RoomPlace(_sight.RoomIn() == RoomKind::Yard ? RoomKind::Cells : RoomKind::Yard);
    return away && _walker.WalkTo(*away);
}

bool Chores::GoAndLook(Vec3 place) {
    if (glm::distance(Math::Flat(place), _sight.Feet()) > ShelfReadingDistance) {
        const std::optional<Vec3> before = NavMesh::SamplePosition(place, ShelfReadingDistance / 2);
        return before && _walker.WalkTo(*before);
    }
    for (const double end = Time::Real() + 1; Time::Real() < end && _controls.TurnTowards(_game, place) > 6;)
        _controls.Frame();
    return true;
}

} // namespace Playtest
