#include "tests/playtest/player/Chores.h"

#include <algorithm>

#include "characters/combat/IFighter.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/staff/NPCInteractor.h"
#include "foundation/data/records/FoodData.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/input/Key.h"
#include "platform/navigation/NavMesh.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "player/combat/PlayerCombatController.h"
#include "player/devices/DiscDevice.h"
#include "player/devices/FoodTableFoodView.h"
#include "player/devices/MainGatesLever.h"
#include "player/devices/Pulpit.h"
#include "player/interaction/CommandData.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Ball.h"
#include "player/objects/Book.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/Guitar.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "player/objects/Tray.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/markers/PrisonerOffScreenTarget.h"
#include "world/construction/BuildPin.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/facilities/PostBox.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/Shelf.h"
#include "world/kitchen/FoodTable.h"
#include "world/kitchen/KitchenWindow.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/kitchen/TraysController.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/PrisonRoom.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/YardRoomController.h"
#include "world/wardrobe/ClothesObject.h"
#include "world/wardrobe/ClothesShelf.h"

namespace Playtest {

namespace {

constexpr float StrikingDistance = 1.1f;
/// Metres. Near enough to a shelf to see what lies on it.
constexpr float ShelfReadingDistance = 3;

/// What a person knows of medicine: the card names the ache, and the box says what it cures.
bool IsRightFor(const PickableObject& object, const TaskCard& card) {
    const auto* medicine = dynamic_cast<const Medical*>(&object);
    if (!medicine) return true;
    if (card.Says("headHealUp")) return medicine->Type() == MedicalType::HeadacheRelief;
    return !card.Says("stomachHealUp") || medicine->Type() == MedicalType::StomachRelief;
}

template <class Thing>
bool Is(const PickableObject& object) {
    return dynamic_cast<const Thing*>(&object) != nullptr;
}

bool IsMedicine(const PickableObject& object, MedicalType type) {
    const auto* medicine = dynamic_cast<const Medical*>(&object);
    return medicine && medicine->Type() == type;
}

/// What a person makes of the picture in a bubble: the thing to bring.
const std::pair<const char*, bool (*)(const PickableObject&)> Bubbles[] = {
    {"emoji:🪒", &Is<Razor>},
    {"emoji:📖", &Is<Book>},
    {"emoji:🎸", &Is<Guitar>},
    {"emoji:🥊", &Is<BoxingGloves>},
    {"buildings/barbell", &Is<Bandages>},
    {"buildings/bars", &Is<Bandages>},
    {"emoji:🏀", &Is<Ball>},
    {"emoji:📞", &Is<TelephoneCard>},
    {"emoji:🎯", &Is<DartBox>},
    {"emoji:🧻", &Is<Paper>},
    {"emoji:🧹", &Is<CleanUpTools>},
    // A towel first, then the shampoo, as the card once said.
    {"emoji:🚿", [](const PickableObject& object) { return Is<Towel>(object) || Is<Shampoo>(object); }},
    {"emoji:🤢", [](const PickableObject& object) { return IsMedicine(object, MedicalType::StomachRelief); }},
    {"emoji:🤕", [](const PickableObject& object) { return IsMedicine(object, MedicalType::HeadacheRelief); }},
};

/// Where the words of a card send a person who sees nothing marked.
PrisonRoom* RoomNamedBy(const TaskCard& card, PrisonController& prison) {
    if (card.Says("shower") || card.Says("shave")) return &prison.ShowerRoomController();
    if (card.Says("film") || card.Says("game")) return &prison.MediaRoomController();
    if (card.Says("eat")) return &prison.KitchenRoomController();
    return nullptr;
}

/// The pictures of `Bubbles`, in its order.
const std::vector<Sprite>& BubblePictures() {
    static const std::vector<Sprite> pictures = [] {
        std::vector<Sprite> all;
        for (const auto& [name, isWanted] : Bubbles) {
            const std::string_view text = name;
            all.push_back(text.starts_with("emoji:") ? Sprite::Emoji(std::string(text.substr(6)))
                                                     : Sprite::Named(name));
        }
        return all;
    }();
    return pictures;
}

/// Lying where it can be picked up, rather than carried, used or put away.
bool IsLyingAbout(const PickableObject& object) {
    const CollectableObjectState state = object.CurrentState();
    return object.Node().IsActive() && object.IsInteractable() &&
           (state == CollectableObjectState::Ready || state == CollectableObjectState::Leaved);
}

} // namespace

Chores::Chores(const PlayedGame& game, Controls& controls, Walker& walker, const Sight& sight)
    : _game(game),
      _controls(controls),
      _walker(walker),
      _sight(sight),
      _shelves(Scene::FindAll<Shelf>(Search::IncludeInactive)),
      _staff(Scene::FindAll<NPCInteractor>(Search::IncludeInactive)) {}

bool Chores::Fight() {
    const Prisoner* opponent = NextOpponent();
    if (opponent) Strike(*opponent);
    return opponent != nullptr;
}

bool Chores::Strike(const Prisoner& prisoner) {
    const Ref<const PrisonerInteractor> target = prisoner.Interactor();
    if (!_walker.SetWeaponDrawn(true) || !target || !_walker.Approach(*target, StrikingDistance)) return false;
    if (_game.hands.CanUseHands()) _controls.Press(_game.hud.ActionButton(), Key::E);
    return true;
}

bool Chores::LoseFightWith(const Prisoner& prisoner) {
    if (!Strike(prisoner) || !_controls.WaitUntil([this] { return _game.combat.HasEnemies(); }, 1)) return false;
    _controls.WaitUntil([this] { return !_game.combat.HasEnemies(); }, 90);
    return _game.combat.IsDefeat();
}

// Those who hit him he feels, and those in view who are after him he sees; the others are those with a fight's marker
// over them.
Prisoner* Chores::NextOpponent() const {
    Prisoner* nearest = nullptr;
    const auto distanceTo = [this](const Prisoner* prisoner) {
        const std::optional<Vec3> place = _sight.KnownPlace(prisoner->Node());
        return glm::distance(place ? *place : prisoner->Node().Position(), _game.Feet());
    };
    const std::vector<Prisoner*> enemies = _sight.Enemies();
    if (enemies.empty() && !_sight.Card().IsFight()) return nullptr;
    const std::vector<OffScreenTarget*> lit = _sight.LitMarkers();
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        const bool isWanted =
            Contains(enemies, prisoner.Get()) || Contains(lit, prisoner->Interactor().CombatTargetOffScreenTarget());
        if (isWanted && (!nearest || distanceTo(prisoner) < distanceTo(nearest))) nearest = prisoner;
    }
    return nearest;
}

// No move is followed by another look at the card: it may have changed by then.
bool Chores::WorkOnCard() {
    const TaskCard card = _sight.Card();
    if (!card.isShown) return false;
    if (card.stepKind == StepKind::FillTrays && FillTray()) return true;
    std::vector<Ref<OffScreenTarget>> lit;
    for (OffScreenTarget* marker : _sight.LitMarkers()) lit.emplace_back(marker);
    // With something in his hands he first takes it to whoever has a marker over him, rather than drop it for the
    // next thing marked: two wanted things lying side by side would have him swap one for the other for ever.
    if (_game.hands.PickedObject()) {
        std::ranges::stable_partition(
            lit, [this](const Ref<OffScreenTarget>& marker) { return marker && MarkedPrisoner(*marker) != nullptr; });
    }
    return std::ranges::any_of(lit, [&](const Ref<OffScreenTarget>& marker) {
        return marker && _sight.IsLit(marker) && FollowMarker(card, *marker);
    });
}

bool Chores::OpenAMarkedDoor() {
    if (_sight.Card().isShown) return false;
    for (OffScreenTarget* marker : _sight.LitMarkers()) {
        const auto isMarked = [&](const Door* door) { return door->OffScreenTarget() == marker; };
        if (std::ranges::any_of(_game.doors, isMarked) && FollowMarker({}, *marker)) return true;
    }
    return false;
}

bool Chores::ServeBubble() {
    const PickableObject* carried = _game.hands.PickedObject();
    std::vector<Prisoner*> seen = _sight.PrisonersInView();
    std::ranges::stable_sort(seen, {}, [this](const Prisoner* prisoner) {
        return glm::distance(prisoner->Node().Position(), _game.Feet());
    });
    for (Prisoner* prisoner : seen) {
        const auto refused = _refusedUntil.find(prisoner->ID());
        if (refused != _refusedUntil.end() && Time::Now() < refused->second) continue;
        const std::optional<Sprite> bubble = _sight.Bubble(*prisoner);
        if (!bubble) continue;
        for (std::size_t i = 0; i < std::size(Bubbles); ++i) {
            if (*bubble != BubblePictures()[i]) continue;
            const auto isWanted = Bubbles[i].second;
            if (carried && isWanted(*carried)) {
                const Ref<Prisoner> receiver = prisoner;
                if (_walker.Use(prisoner->Interactor(), CommandType::Give)) return true;
                if (receiver) _refusedUntil[receiver->ID()] = Time::Now() + 60;
                return false;
            }
            if (const PickableObject* object = NearestKnown(isWanted)) return Take(object);
        }
    }
    return false;
}

bool Chores::LookWhereTheCardSays() {
    const TaskCard card = _sight.Card();
    // Speech bubbles mark nothing to do; a marker that does has an arrow at the screen's edge.
    const auto leads = [](const OffScreenTarget* marker) { return marker->ShowOffScreenIndicator(); };
    if (!card.isShown || std::ranges::any_of(_sight.LitMarkers(), leads)) {
        _unmarkedSince = -1;
        return false;
    }
    if (_unmarkedSince < 0) _unmarkedSince = Time::Now();
    PrisonRoom* room = RoomNamedBy(card, _game.prison);
    if (!room || Time::Now() - _unmarkedSince < 20 || Time::Now() < _nextLookRound) return false;
    _nextLookRound = Time::Now() + 30;
    if (_game.Room() != room) {
        const std::optional<Vec3> middle = NavMesh::SamplePosition(room->Node().Position(), 3);
        return middle && _walker.WalkTo(*middle);
    }
    for (int frame = 0; frame < 90; ++frame, _controls.Frame()) _controls.Turn(_game, {4, 0});
    return true;
}

const PickableObject* Chores::NearestKnown(const std::function<bool(const PickableObject&)>& isWanted) const {
    const PickableObject* nearest = nullptr;
    float nearestDistance = 0;
    for (const PickableObject* object : Scene::FindAll<PickableObject>()) {
        if (!isWanted(*object) || !IsLyingAbout(*object)) continue;
        const std::optional<Vec3> place = _sight.KnownPlace(object->Node());
        if (!place) continue;
        const float distance = glm::distance(*place, _game.Feet());
        if (!nearest || distance < nearestDistance) nearest = object, nearestDistance = distance;
    }
    return nearest;
}

bool Chores::FollowMarker(const TaskCard& card, const OffScreenTarget& marker) {
    if (_walker.MarksTheWay(marker)) return _walker.GoThrough(marker);
    const PickableObject* carried = _game.hands.PickedObject();
    if (Prisoner* prisoner = MarkedPrisoner(marker)) return Serve(card, *prisoner);
    if (card.stepKind == StepKind::SignOut) {
        if (Prisoner* prisoner = WaitingForTalk(marker)) return _walker.Use(prisoner->Interactor(), CommandType::Talk);
    }
    for (const Door* door : _game.doors) {
        if (door->OffScreenTarget() != &marker) continue;
        const bool isToOpen = card.stepKind != StepKind::CloseDoor;
        // Whether it stands open he learns only by looking at it, or at the lock beside it. What he saw a little while
        // ago he goes by, or he would walk from one marked door that is as it should be to the next for ever; what he
        // saw longer ago he goes and looks at again, for prisoners come and go through cell doors.
        constexpr double DoorMemorySeconds = 30;
        const std::optional<DoorSeen> seen = _sight.DoorAsSeen(*door);
        if (!seen || Time::Now() - seen->seenAt > DoorMemorySeconds) return _walker.Approach(door->Locker(), 2.5f);
        return seen->isOpen != isToOpen && _walker.SetDoor(*door, isToOpen);
    }
    for (const Shelf* shelf : _shelves) {
        if (shelf->OffScreenTarget() == &marker) return TakeFromShelf(card, *shelf);
    }
    for (const NPCInteractor* officer : _staff) {
        if (officer->offScreenTarget == &marker)
            return _walker.EmptyHands() && _walker.Use(*officer, CommandType::Talk);
    }
    const MainGatesLever& lever = _game.prison.CellRoomController().MainGatesLever();
    // Which way the lever stands, and what lies on a shelf, he sees when he is there, and aims at it.
    if (lever.openOffScreenTarget == &marker) {
        if (!_sight.Sees(lever.Node()) && !_walker.Approach(lever)) return false;
        return !lever.IsOpened() && _walker.Use(lever, CommandType::OpenCells);
    }

    const SceneObject& place = marker.Node();
    if (const auto* object = place.FindInParents<PickableObject>()) return IsLyingAbout(*object) && Take(object);
    if (const auto* shelf = place.FindInParents<ClothesShelf>()) {
        if (!_sight.Sees(shelf->Node())) return GoAndLook(shelf->Node());
        return !shelf->containers.empty() && Take(shelf->containers.front()->FindInChildren<ClothesObject>());
    }
    if (const auto* device = place.FindInParents<DiscDevice>()) return _walker.Use(*device, CommandType::Disk);
    // Whether the pulpit can be used its action button tells, once he aims at it.
    if (const auto* pulpit = place.FindInParents<Pulpit>()) {
        if (!_sight.Sees(pulpit->Node()) && !_walker.Approach(*pulpit)) return false;
        return pulpit->IsInteractable() && _walker.EmptyHands() &&
               _walker.Use(*pulpit, CommandType::StartRehabilitation);
    }
    // The post box's pin floats over it; pins are for building, which no card asks for.
    if (place.FindInParents<BuildPin>()) return false;
    if (const auto* postBox = place.FindInParents<PostBox>()) {
        if (card.stepKind != StepKind::PostParcel) return Take(postBox);
        return carried && _walker.Use(*postBox, CommandType::Give);
    }
    if (const auto* trays = place.FindInParents<TraysController>()) return Take(trays->GetTray());
    return false;
}

bool Chores::Serve(const TaskCard& card, Prisoner& prisoner) {
    PrisonerInteractor& receiver = prisoner.Interactor();
    if (card.stepKind == StepKind::TakeParcel) {
        // He takes his time to bring it out, and empty hands have to be waiting.
        return Take(&receiver) &&
               _controls.WaitUntil([this] { return _game.hands.PickedObject() || !_game.IsPlayerFree(); }, 4);
    }
    const PickableObject* carried = _game.hands.PickedObject();
    if (card.stepKind == StepKind::GiveMedicine && (!carried || !IsRightFor(*carried, card))) {
        return TakeFromShelf(card, _game.inventory.MedicineShelf());
    }
    // The action button shows whether he will take it; the walker gives up if it does not.
    return carried && _walker.Use(receiver, CommandType::Give);
}

// The tray shows which foods are still to go on it, and the one to have it stands at the window.
bool Chores::FillTray() {
    KitchenRoomController& kitchen = _game.prison.KitchenRoomController();
    const auto* tray = dynamic_cast<const Tray*>(_game.hands.PickedObject());
    if (!tray) return Take(kitchen.TraysController().GetTray());
    const KitchenWindow& window = *kitchen.KitchenWindowsController().playerWindows;
    if (tray->IsFoodCollected()) {
        for (Prisoner* prisoner : _sight.PrisonersInView()) {
            if (glm::distance(prisoner->Node().Position(), window.PrisonerTransform().Position()) < 0.8f)
                return _walker.Use(prisoner->Interactor(), CommandType::Give);
        }
        return false;
    }
    for (const auto& food : tray->CurrentFoodsData()) {
        if (tray->CanPutObjectByType(food->foodType))
            return _walker.Use(*kitchen.FoodTable().GetViewByType(food->foodType), CommandType::Take);
    }
    // It was filled for an order that has gone, and has no room for this one.
    return !tray->CurrentFoodsData().empty() && _walker.EmptyHands();
}

bool Chores::Take(const Component* thing) {
    const Ref<const Component> wanted = thing;
    return wanted && _walker.EmptyHands() && wanted && _walker.Use(*wanted, CommandType::Take);
}

bool Chores::TakeFromShelf(const TaskCard& card, const Shelf& shelf) {
    // What lies on it he learns only by going over and looking at it.
    if (!GoAndLook(shelf.Node())) return false;
    if (glm::distance(Math::Flat(shelf.Node().Position()), _game.Feet()) > ShelfReadingDistance) return true;
    for (const SceneObject* slot : shelf.containers) {
        const auto* object = slot->FindInChildren<PickableObject>();
        if (object && IsLyingAbout(*object) && IsRightFor(*object, card)) return Take(object);
    }
    // A shelf is restocked only behind his back.
    const PrisonRoom& yard = _game.prison.YardRoomController();
    const bool isInYard = _game.Room() == &yard;
    return _walker.WalkTo((isInYard ? _game.prison.CellRoomController() : yard).playerStartPoint->Position());
}

bool Chores::GoAndLook(const SceneObject& thing) {
    const Vec3 middle = thing.Position();
    if (glm::distance(Math::Flat(middle), _game.Feet()) > ShelfReadingDistance) {
        const std::optional<Vec3> before = NavMesh::SamplePosition(middle, ShelfReadingDistance / 2);
        return before && _walker.WalkTo(*before);
    }
    for (const double end = Time::Real() + 1; Time::Real() < end && _controls.TurnTowards(_game, middle) > 6;)
        _controls.Frame();
    return true;
}

Prisoner* Chores::MarkedPrisoner(const OffScreenTarget& marker) const {
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (prisoner->Interactor().ObjectsOffScreenTarget() == &marker) return prisoner;
    }
    return nullptr;
}

Prisoner* Chores::WaitingForTalk(const OffScreenTarget& marker) const {
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (static_cast<const OffScreenTarget*>(prisoner->Interactor().OffScreenTarget()) == &marker) return prisoner;
    }
    return nullptr;
}

} // namespace Playtest
