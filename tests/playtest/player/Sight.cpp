/*
 * Answers what a person at the screen could see, or recalls having seen, of the prison around him.
 * Look, called again and again, refreshes the memories of stances, blows, rooms, things, doors,
 * machines and pins; most queries join those memories with a fresh test by Sees, and a few read
 * the game directly. Before the first Look the memories are empty. Things leave here as handles,
 * numbers into a growing table of references, which Resolve turns back into a component, or null
 * once it is gone. Lit markers come by event instead, and are tested for being drawn whenever
 * somebody asks.
 */
#include "tests/playtest/player/Sight.h"

#include <algorithm>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/behavior/PrisonerRegularAction.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/interaction/PrisonerNeedView.h"
#include "characters/staff/NPCInteractor.h"
#include "foundation/GameLayers.h"
#include "foundation/tracking/MovingDetector.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/math/Shapes.h"
#include "platform/navigation/NavMesh.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/LocalizedString.h"
#include "player/combat/PlayerCombatController.h"
#include "player/devices/DiscDevice.h"
#include "player/devices/FoodTableFoodView.h"
#include "player/devices/MainGatesLever.h"
#include "player/devices/Pulpit.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Ball.h"
#include "player/objects/Book.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/Guitar.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "player/objects/Tray.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/markers/DialogueOffScreenTarget.h"
#include "ui/markers/IndicatorView.h"
#include "ui/markers/OffScreenTarget.h"
#include "ui/markers/PrisonerOffScreenTarget.h"
#include "ui/taskcard/GUITaskPanel.h"
#include "ui/taskcard/GUITaskStepsPanel.h"
#include "world/construction/BuildPin.h"
#include "world/construction/BuildingsController.h"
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
#include "world/startup/GameInitializeController.h"
#include "world/wardrobe/ClothesObject.h"
#include "world/wardrobe/ClothesShelf.h"
#include "world/workshop/FactoryController.h"
#include "world/workshop/FactoryMachine.h"
#include "world/workshop/FactoryState.h"

namespace Playtest {

namespace {

/// Metres. Further than that he does not make out a face, or a thing on a shelf.
constexpr float SightRange = 25;
/// What hides a thing: walls, furniture and door leaves.
constexpr LayerMask Opaque = LayerMask::Of({GameLayers::Default, GameLayers::Door});

/// The words of a step, and what a person takes them to ask for.
constexpr std::pair<const char*, StepKind> StepWords[] = {
    {"restStep2", StepKind::CloseDoor},          {"stomachHealUpStep1", StepKind::TakeMedicine},
    {"headHealUpStep1", StepKind::TakeMedicine}, {"stomachHealUpStep2", StepKind::GiveMedicine},
    {"headHealUpStep2", StepKind::GiveMedicine}, {"sendParcelStep1", StepKind::TakeParcel},
    {"sendParcelStep2", StepKind::PostParcel},   {"waitingParcelStep1", StepKind::CollectParcel},
    {"eatStep2", StepKind::FillTrays},           {"releaseStep1", StepKind::SignOut},
};

/// Whether the text reads as the entry, with any names put in its places.
bool Reads(const std::string& shown, const std::string& entry) {
    // He asks every frame whether a fight is on; the language does not change in the middle of a game.
    static std::map<std::string, std::string> patterns;
    // The table outlives any one Sight, since it is static: an entry is resolved the first time
    // that it is asked for, and each later call compares with that same text.
    auto found = patterns.find(entry);
    if (found == patterns.end()) found = patterns.emplace(entry, LocalizedString("Tasks", entry).Resolve()).first;
    const std::string& pattern = found->second;
    // Only the first "{0}" is a gap, three characters long. With the pattern "Help {0} now",
    // before is "Help " and after is " now", so "Help Sam now" reads as the entry and "Help Sam"
    // does not.
    const std::size_t gap = pattern.find("{0}");
    if (gap == std::string::npos) return shown == pattern;
    const std::string before = pattern.substr(0, gap), after = pattern.substr(gap + 3);
    // The length is tested first so that the two ends cannot share characters: for "ab{0}ba" the
    // text "aba" starts and ends rightly, but has three characters where four are needed. An empty
    // name passes.
    return shown.size() >= before.size() + after.size() && shown.starts_with(before) && shown.ends_with(after);
}

// Climbs from the part to the root, starting with the part itself, so a thing counts as part of
// itself.
bool IsPartOf(const SceneObject& part, const SceneObject& whole) {
    for (const SceneObject* node = &part; node; node = node->Parent()) {
        if (node == &whole) return true;
    }
    return false;
}

/// Metres. One who hits him stands about this close.
constexpr float ArmsLength = 2.5f;
/// Seconds for which he keeps in mind who hit him, out of view.
constexpr float BlowsRemembered = 10;

/// Whether anything of the graphic shows: none of the groups over it up to `top` has faded it out.
bool Shows(const Graphic& graphic, const SceneObject& top) {
    // Alpha up to 0.01 counts as invisible, here and for the groups below, so a fade that stops
    // just short of zero still hides.
    if (!graphic.IsActiveAndEnabled() || graphic.Alpha() <= 0.01f) return false;
    // An image without a sprite puts nothing on the screen unless it is told to draw without one.
    if (const auto* image = dynamic_cast<const Image*>(&graphic);
        image && !image->GetSprite() && !image->drawsWithoutSprite)
        return false;
    // An empty label is active and opaque, yet there is nothing to read.
    if (const auto* label = dynamic_cast<const Label*>(&graphic); label && label->Text().empty()) return false;
    for (const SceneObject* node = &graphic.Node(); node; node = node->Parent()) {
        // A group that is switched off fades nothing. The group on `top` itself still counts,
        // because the loop ends after this test; groups above `top` are not asked.
        const auto* group = node->Find<CanvasGroup>();
        if (group && group->IsActiveAndEnabled() && group->Alpha() <= 0.01f) return false;
        if (node == &top) break;
    }
    return true;
}

/// Some of it is on the screen.
bool IsDrawn(const IndicatorView* view) {
    // A marker may lack one of its two views, so null is simply not drawn. One graphic that shows
    // is enough for the rest.
    if (!view || !view->Node().IsActive()) return false;
    return std::ranges::any_of(view->Node().FindAllInChildren<Graphic>(),
                               [&](const Graphic* graphic) { return Shows(*graphic, view->Node()); });
}

/// Over its thing or as an arrow at the screen's edge: one that is switched on and draws nothing is not lit.
bool IsDrawn(const OffScreenTarget& marker) {
    // Either view will do, since a marker shows over its thing or at the edge. Censored markers
    // are left out even while they draw.
    return marker.IsVisible() && marker.Node().IsActive() && marker.identificator != OffScreenIdentifiers::Censored &&
           (IsDrawn(marker.OnScreenView()) || IsDrawn(marker.OffScreenView()));
}

/// Metres. A prisoner this near who faces him with his fists up is after him.
constexpr float FistsSeenWithin = 8;
/// Degrees between the way that he faces and the way to the player, for one who raises his fists at him.
constexpr float FacingDegrees = 50;
/// Metres. Near enough to a shelf to make out what lies on it.
constexpr float ShelfReadingDistance = 3.5f;

// Gives the type test as a plain function, so that the table in KindOf can hold one for each
// class.
template <class Thing>
bool Is(const Component& component) {
    return dynamic_cast<const Thing*>(&component) != nullptr;
}

/// By its look: a book is a book, and a box of medicine says what it cures.
ThingKind KindOf(const Component& thing) {
    // Medicine comes before the table because its kind hangs on its type value, which a test of
    // the class alone cannot tell.
    if (const auto* medicine = dynamic_cast<const Medical*>(&thing)) {
        return medicine->Type() == MedicalType::HeadacheRelief  ? ThingKind::HeadacheRelief
               : medicine->Type() == MedicalType::StomachRelief ? ThingKind::StomachRelief
                                                                : ThingKind::Medicine;
    }
    // The first row that fits wins, so the order counts. PickableObject is the general case and
    // must stay last: a tray is one too, and would come out as Carriable if that row stood above
    // its own.
    constexpr std::pair<bool (*)(const Component&), ThingKind> kinds[] = {
        {&Is<PrisonerInteractor>, ThingKind::Person},
        {&Is<NPCInteractor>, ThingKind::Officer},
        {&Is<Door>, ThingKind::Door},
        {&Is<Locker>, ThingKind::Lock},
        {&Is<Shelf>, ThingKind::Shelf},
        {&Is<ClothesShelf>, ThingKind::ClothesShelf},
        {&Is<MainGatesLever>, ThingKind::Lever},
        {&Is<Pulpit>, ThingKind::Pulpit},
        {&Is<DiscDevice>, ThingKind::DiscDevice},
        {&Is<PostBox>, ThingKind::PostBox},
        {&Is<TraysController>, ThingKind::Trays},
        {&Is<FoodTableFoodView>, ThingKind::FoodDish},
        {&Is<BuildPin>, ThingKind::BuildPin},
        {&Is<Razor>, ThingKind::Razor},
        {&Is<Book>, ThingKind::Book},
        {&Is<Guitar>, ThingKind::Guitar},
        {&Is<BoxingGloves>, ThingKind::BoxingGloves},
        {&Is<Bandages>, ThingKind::Bandages},
        {&Is<Ball>, ThingKind::Ball},
        {&Is<TelephoneCard>, ThingKind::TelephoneCard},
        {&Is<DartBox>, ThingKind::DartBox},
        {&Is<Paper>, ThingKind::Paper},
        {&Is<CleanUpTools>, ThingKind::CleanUpTools},
        {&Is<Towel>, ThingKind::Towel},
        {&Is<Shampoo>, ThingKind::Shampoo},
        {&Is<Tray>, ThingKind::Tray},
        {&Is<ClothesObject>, ThingKind::Clothes},
        {&Is<PickableObject>, ThingKind::Carriable},
    };
    for (const auto& [is, kind] : kinds) {
        if (is(thing)) return kind;
    }
    return ThingKind::Other;
}

// KnownPlace gives the place of these kinds even when they were never seen, so a kind that can be
// carried off or walk away must stay out of the list.
bool IsFurniture(ThingKind kind) {
    constexpr ThingKind furniture[] = {
        ThingKind::Door,   ThingKind::Lock,       ThingKind::Shelf,   ThingKind::ClothesShelf, ThingKind::Lever,
        ThingKind::Pulpit, ThingKind::DiscDevice, ThingKind::PostBox, ThingKind::Trays,        ThingKind::FoodDish};
    return std::ranges::find(furniture, kind) != std::end(furniture);
}

/// Lying where it can be picked up, rather than carried, used or put away.
bool IsLyingAbout(const PickableObject& object) {
    // Also asks whether the object can be used just now, which can be told only from its present
    // state. KnownThings and LiesAbout therefore use this for things in view.
    const CollectableObjectState state = object.CurrentState();
    return object.Node().IsActive() && object.IsInteractable() &&
           (state == CollectableObjectState::Ready || state == CollectableObjectState::Leaved);
}

/// Lying there rather than in somebody's hands, as it looks from afar.
bool LooksLyingAbout(const PickableObject& object) {
    // Leaves out IsInteractable, unlike IsLyingAbout. LookAtThings stores this looser answer, and
    // it is what he goes by once the thing is out of view.
    const CollectableObjectState state = object.CurrentState();
    return object.Node().IsActive() &&
           (state == CollectableObjectState::Ready || state == CollectableObjectState::Leaved);
}

// Casts across from the interface to the scene component behind it. Null when there is none, which
// the callers must test.
const Component* AsComponent(const IInteractableObject* thing) {
    return dynamic_cast<const Component*>(thing);
}

} // namespace

// A hidden card says nothing, whatever its title holds.
bool TaskCard::Says(const std::string& entry) const {
    return isShown && Reads(title, entry);
}

// Takes in the markers that are visible already, because OnMarker hears of changes only: one lit
// before this moment would otherwise stay unknown until it was switched again.
Sight::Sight(const PlayedGame& game) : _game(game) {
    for (OffScreenTarget* marker : Scene::FindAll<OffScreenTarget>(Search::IncludeInactive)) {
        if (marker->IsVisible()) _lit.emplace_back(marker);
    }
    OffScreenTarget::TargetStateChanged += {this, &Sight::OnMarker};
    // The rooms, their volumes, the shelves and the staff are gathered once, here. The search
    // includes inactive ones, since a room or shelf that is switched on later would not be looked
    // for again.
    for (const PrisonRoom* room : Scene::FindAll<PrisonRoom>(Search::IncludeInactive)) _rooms.emplace_back(room);
    for (const MovingDetectorCollider* detector : Scene::FindAll<MovingDetectorCollider>(Search::IncludeInactive)) {
        // Each collider gives a volume of its own, so a room of several boxes has several entries.
        // The bounds are copied now and do not follow a box that moves later.
        for (const Collider* box : detector->Node().FindAll<Collider>()) {
            const Bounds bounds = box->WorldBounds();
            _roomVolumes.push_back({&*detector->room, bounds.min, bounds.max});
        }
    }
    for (const Shelf* shelf : Scene::FindAll<Shelf>(Search::IncludeInactive)) _shelves.emplace_back(shelf);
    for (const NPCInteractor* officer : Scene::FindAll<NPCInteractor>(Search::IncludeInactive))
        _staff.emplace_back(officer);
    _lever = HandleOf(game.prison.CellRoomController().MainGatesLever());
    _medicineShelf = HandleOf(game.inventory.MedicineShelf());
}

// Gives the same thing the same number each time. Numbers are the place in the table plus one, so
// the first thing gets 1 and 0 is left to mean no thing. Entries are not removed, which keeps old
// numbers from passing to something else.
Handle Sight::HandleOf(const Component& thing) const {
    const auto known = _handleIds.find(&thing);
    // The address alone is not proof: a new object may be created where a destroyed one was. The
    // old slot then no longer leads to this object, so it gets a new number, and the old handle
    // does not come to mean the newcomer.
    if (known != _handleIds.end() && _handles[known->second - 1].Get() == &thing) return {known->second};
    _handles.emplace_back(&thing);
    const int id = static_cast<int>(_handles.size());
    _handleIds[&thing] = id;
    return {id};
}

// Null for the empty handle, for a number outside the table and for a thing that is gone, so
// callers have one case to test.
const Component* Sight::Resolve(Handle thing) const {
    if (thing.id <= 0 || thing.id > static_cast<int>(_handles.size())) return nullptr;
    return _handles[thing.id - 1].Get();
}

std::string Sight::NameOf(Handle thing) const {
    const Component* component = Resolve(thing);
    return component ? component->Node().Path() : "(gone)";
}

// A prisoner is known by his interactor, not by the Prisoner itself. Sees and KnownPlace look for
// that class to tell a person from a thing, so a handle made from another of his components would
// be treated as a mere object.
Handle Sight::PersonOf(const Prisoner& prisoner) const {
    return HandleOf(prisoner.Interactor());
}

Vec3 Sight::Feet() const {
    return _game.Feet();
}

bool Sight::IsFree() const {
    return _game.IsPlayerFree();
}

// Other has no single room, hence null; RoomPlace and RoomMiddle turn that into no place.
const PrisonRoom* Sight::Room(RoomKind kind) const {
    PrisonController& prison = _game.prison;
    switch (kind) {
        case RoomKind::Cells: return &prison.CellRoomController();
        case RoomKind::Yard: return &prison.YardRoomController();
        case RoomKind::Showers: return &prison.ShowerRoomController();
        case RoomKind::Media: return &prison.MediaRoomController();
        case RoomKind::Kitchen: return &prison.KitchenRoomController();
        case RoomKind::Other: break;
    }
    return nullptr;
}

// Other covers both standing in no room and standing in one that is none of these five.
RoomKind Sight::RoomIn() const {
    const PrisonRoom* room = _game.Room();
    for (const RoomKind kind :
         {RoomKind::Cells, RoomKind::Yard, RoomKind::Showers, RoomKind::Media, RoomKind::Kitchen}) {
        if (room && Room(kind) == room) return kind;
    }
    return RoomKind::Other;
}

// Prefers the room's own start point for the player, and falls back on the floor near its middle.
std::optional<Vec3> Sight::RoomPlace(RoomKind kind) const {
    const PrisonRoom* room = Room(kind);
    if (!room) return std::nullopt;
    if (const SceneObject* start = room->PlayerStartPoint()) return start->Position();
    return RoomMiddle(kind);
}

// The room's node need not stand on walkable floor, so the nearest point of the navigation mesh is
// taken, at most 3 away. Without one there is no place to go to.
std::optional<Vec3> Sight::RoomMiddle(RoomKind kind) const {
    const PrisonRoom* room = Room(kind);
    return room ? NavMesh::SamplePosition(room->Node().Position(), 3) : std::nullopt;
}

std::optional<Thing> Sight::Carried() const {
    const PickableObject* carried = _game.hands.PickedObject();
    if (!carried) return std::nullopt;
    return Thing{HandleOf(*carried), KindOf(*carried), carried->Node().Position()};
}

bool Sight::HandsFree() const {
    return _game.hands.CanUseHands();
}

bool Sight::IsKnockedOut() const {
    return _game.combat.IsDefeat();
}

// Tells whose marker it is by comparing it with the markers that each owner holds, and after that
// by what it hangs under. The role stays Thing unless a prisoner's marker or a doorway's says
// otherwise.
Marker Sight::MarkerOf(const OffScreenTarget& marker) const {
    Marker seen{HandleOf(marker), MarkerRole::Thing, {}, marker.ShowOffScreenIndicator()};
    const Vec3 place = marker.Node().Position();
    // The place is the marker's own, not the thing's. A null thing leaves the handle empty, which
    // the last step of the method catches.
    const auto on = [&](const Component* thing, ThingKind kind) {
        if (thing) seen.on = {HandleOf(*thing), kind, place};
    };
    // Where it hangs tells what it is for: over a prisoner, by which of his markers it is; beside a door, by its lock
    // or its doorway; otherwise by the thing that it stands on.
    if (const auto* prisoner = marker.Node().FindInParents<Prisoner>()) {
        const PrisonerInteractor& interactor = prisoner->Interactor();
        on(&interactor, ThingKind::Person);
        // These tests are not exclusive, so the last that fits decides. A marker on him that is
        // none of the three keeps the role Thing but still names him.
        if (interactor.ObjectsOffScreenTarget() == &marker) seen.role = MarkerRole::Wants;
        if (static_cast<const OffScreenTarget*>(interactor.OffScreenTarget()) == &marker) seen.role = MarkerRole::Talk;
        if (interactor.CombatTargetOffScreenTarget() == &marker) seen.role = MarkerRole::Fight;
        return seen;
    }
    // A door has two markers, one for itself and one for the way through it. Both name the door,
    // and only the role tells them apart.
    for (const Door* door : _game.doors) {
        if (door->OffScreenTarget() == &marker) {
            on(door, ThingKind::Door);
            return seen;
        }
        if (door->WayOffScreenTarget() == &marker) {
            seen.role = MarkerRole::Way;
            on(door, ThingKind::Door);
            return seen;
        }
    }
    for (const Ref<const Shelf>& shelf : _shelves) {
        if (shelf && shelf->OffScreenTarget() == &marker) {
            on(shelf, ThingKind::Shelf);
            return seen;
        }
    }
    for (const Ref<const NPCInteractor>& officer : _staff) {
        if (officer && officer->offScreenTarget == &marker) {
            on(officer, ThingKind::Officer);
            return seen;
        }
    }
    const MainGatesLever& lever = _game.prison.CellRoomController().MainGatesLever();
    if (lever.openOffScreenTarget == &marker) {
        on(&lever, ThingKind::Lever);
        return seen;
    }
    const SceneObject& node = marker.Node();
    // The nearest kind of owner is sought from the particular to the general: a marker under a
    // carriable object inside a clothes shelf names the object and not the shelf.
    if (const auto* object = node.FindInParents<PickableObject>()) {
        on(object, KindOf(*object));
    } else if (const auto* clothes = node.FindInParents<ClothesShelf>()) {
        on(clothes, ThingKind::ClothesShelf);
    } else if (const auto* device = node.FindInParents<DiscDevice>()) {
        on(device, ThingKind::DiscDevice);
    } else if (const auto* pulpit = node.FindInParents<Pulpit>()) {
        on(pulpit, ThingKind::Pulpit);
    } else if (const auto* pin = node.FindInParents<BuildPin>()) {
        // The post box's pin floats over it.
        on(pin, ThingKind::BuildPin);
    } else if (const auto* postBox = node.FindInParents<PostBox>()) {
        on(postBox, ThingKind::PostBox);
    } else if (const auto* trays = node.FindInParents<TraysController>()) {
        // He takes the one on top of the stack.
        if (const Tray* tray = trays->GetTray()) on(tray, ThingKind::Trays);
    }
    // Nothing was recognised, or the stack had no tray to name. The handle stays empty, but the
    // place is still given, so that he can walk to where the marker hangs.
    if (!seen.on.handle) seen.on.place = place;
    return seen;
}

// Nearest first, in the order that LitMarkerObjects gives.
std::vector<Marker> Sight::LitMarkers() const {
    std::vector<Marker> lit;
    for (const OffScreenTarget* marker : LitMarkerObjects()) lit.push_back(MarkerOf(*marker));
    return lit;
}

// A handle that is gone, or that is no marker, casts to null and counts as not lit.
bool Sight::IsLit(Handle marker) const {
    return IsLit(dynamic_cast<const OffScreenTarget*>(Resolve(marker)));
}

// Nearest first. The sort is stable, so people at equal distances keep the game's order and the
// answer does not waver between two calls.
std::vector<Person> Sight::PeopleInView() const {
    std::vector<Person> seen;
    for (const Prisoner* prisoner : PrisonersInView()) {
        seen.push_back({HandleOf(prisoner->Interactor()), prisoner->Node().Position(), IsStandingAbout(*prisoner),
                        Bubble(*prisoner)});
    }
    const Vec3 feet = Feet();
    std::ranges::stable_sort(seen, {}, [&](const Person& person) { return glm::distance(person.place, feet); });
    return seen;
}

// A person goes to the test made for people, which tries two heights of his body; the test for
// things would try only one point just above its node.
bool Sight::Sees(Handle thing) const {
    const Component* component = Resolve(thing);
    if (!component) return false;
    if (const auto* interactor = dynamic_cast<const PrisonerInteractor*>(component))
        return Sees(interactor->Prisoner());
    return Sees(component->Node());
}

// Tries what is in view now, then what is remembered. A prisoner is answered for wholly by the
// first branch: his present place if he is seen, else where he last stood when he was seen, or
// nothing if he never was.
std::optional<Vec3> Sight::KnownPlace(Handle thing) const {
    if (const Component* component = Resolve(thing)) {
        if (const auto* interactor = dynamic_cast<const PrisonerInteractor*>(component)) {
            const Prisoner& prisoner = interactor->Prisoner();
            if (Sees(prisoner)) return prisoner.Node().Position();
            const auto stance = _stances.find(prisoner.ID());
            return stance != _stances.end() ? std::optional(stance->second.place) : std::nullopt;
        }
        // The floor plan's furniture stays where it stands.
        if (Sees(component->Node()) || IsFurniture(KindOf(*component))) return component->Node().Position();
    }
    // This also serves a thing that no longer exists: its handle resolves to null, yet he goes on
    // believing in its old place until LookAtThings finds that place bare.
    const auto seen = std::ranges::find(_knownThings, thing, &ThingSeen::handle);
    return seen != _knownThings.end() ? std::optional(seen->place) : std::nullopt;
}

// Only carriable objects can appear: LookAtThings stores isLyingAbout as false for everything
// else, such as doors and people. One that was taken while he looked away is still listed where it
// lay.
std::vector<Thing> Sight::KnownThings() const {
    std::vector<Thing> known;
    for (const ThingSeen& seen : _knownThings) {
        const Component* component = Resolve(seen.handle);
        // While in view he sees how it lies now; out of view, he goes by how it lay.
        const auto* object = dynamic_cast<const PickableObject*>(component);
        const bool isInView = object && Sees(object->Node());
        if (isInView ? IsLyingAbout(*object) : seen.isLyingAbout)
            known.push_back({seen.handle, seen.kind, isInView ? object->Node().Position() : seen.place});
    }
    return known;
}

// Includes things in somebody's hands, since nothing here asks how they lie. Distance is tested
// before sight because it costs no ray.
std::vector<Thing> Sight::ThingsInView(float within) const {
    std::vector<Thing> seen;
    for (const PickableObject* object : Scene::FindAll<PickableObject>()) {
        if (glm::distance(object->Node().Position(), Feet()) <= within && Sees(object->Node()))
            seen.push_back({HandleOf(*object), KindOf(*object), object->Node().Position()});
    }
    return seen;
}

std::vector<Thing> Sight::ThingsOn(Handle shelf) const {
    // He can read a shelf that is in view, or one within 3.5 metres even if its node is hidden.
    // Otherwise the list is empty, which a caller cannot tell from an empty shelf.
    const Component* component = Resolve(shelf);
    std::vector<Thing> on;
    if (!component || (!Sees(component->Node()) &&
                       glm::distance(Math::Flat(component->Node().Position()), Feet()) > ShelfReadingDistance))
        return on;
    std::vector<SceneObject*> slots;
    // At most one of these casts succeeds. For any other component there are no slots and nothing
    // is found.
    if (const auto* shelf = dynamic_cast<const Shelf*>(component)) slots = shelf->containers;
    if (const auto* shelf = dynamic_cast<const ClothesShelf*>(component)) slots = shelf->containers;
    for (const SceneObject* slot : slots) {
        // A slot gives at most one thing. An object that cannot be picked up just now is passed
        // over, and the slot is then tried for clothes.
        if (const auto* object = slot->FindInChildren<PickableObject>(); object && IsLyingAbout(*object)) {
            on.push_back({HandleOf(*object), KindOf(*object), object->Node().Position()});
        } else if (const auto* clothes = slot->FindInChildren<ClothesObject>(); clothes && clothes->Node().IsActive()) {
            on.push_back({HandleOf(*clothes), ThingKind::Clothes, clothes->Node().Position()});
        }
    }
    return on;
}

// In view, the present state decides; out of view, the remembered one. A thing that he has no
// memory of is taken to lie there, so he will go and try rather than give it up.
bool Sight::LiesAbout(Handle thing) const {
    const auto* object = dynamic_cast<const PickableObject*>(Resolve(thing));
    if (object && Sees(object->Node())) return IsLyingAbout(*object);
    const auto seen = std::ranges::find(_knownThings, thing, &ThingSeen::handle);
    return seen == _knownThings.end() || seen->isLyingAbout;
}

// Names the top tray without asking whether it is in view. The handle is empty when the stack is.
Handle Sight::TrayStack() const {
    const Tray* tray = _game.prison.KitchenRoomController().TraysController().GetTray();
    return tray ? HandleOf(*tray) : Handle{};
}

// Tells how the doors stand at this moment, where DoorAsSeen tells how they stood when last looked
// at.
std::vector<Handle> Sight::OpenDoorsInView() const {
    std::vector<Handle> open;
    for (const Door* door : _game.doors) {
        if (door->IsOpen() && Sees(door->Node())) open.push_back(HandleOf(*door));
    }
    return open;
}

// Answers from memory even while the door is in view, so it can lag behind by a look. Nothing
// means that it was never seen, which is not the same as closed.
std::optional<DoorSeen> Sight::DoorAsSeen(Handle door) const {
    const auto* seen = dynamic_cast<const Door*>(Resolve(door));
    return seen ? DoorAsSeen(*seen) : std::nullopt;
}

Handle Sight::LockOf(Handle door) const {
    const auto* seen = dynamic_cast<const Door*>(Resolve(door));
    return seen ? HandleOf(seen->Locker()) : Handle{};
}

// The present state while the lever is in view, and after that the last one seen. Empty until he
// has seen it once.
std::optional<bool> Sight::LeverAsSeen() const {
    const auto* lever = dynamic_cast<const MainGatesLever*>(Resolve(_lever));
    if (lever && Sees(lever->Node())) return lever->IsOpened();
    return _leverSeenOpen;
}

std::optional<TrayView> Sight::CarriedTray() const {
    const auto* tray = dynamic_cast<const Tray*>(_game.hands.PickedObject());
    if (!tray) return std::nullopt;
    TrayView view{tray->IsFoodCollected()};
    const FoodTable& table = _game.prison.KitchenRoomController().FoodTable();
    for (const auto& food : tray->CurrentFoodsData()) {
        // Keeps the foods that the tray still accepts and that have a dish on the table, so
        // `dishes` holds only what he could put on it now.
        if (!tray->CanPutObjectByType(food->foodType)) continue;
        if (const FoodTableFoodView* dish = table.GetViewByType(food->foodType)) view.dishes.push_back(HandleOf(*dish));
    }
    // Needs a food list that is not empty: with no foods at all, an empty `dishes` tells nothing
    // about room.
    view.hasNoRoom = !tray->CurrentFoodsData().empty() && view.dishes.empty();
    return view;
}

Vec3 Sight::ServingPlace() const {
    return _game.prison.KitchenRoomController()
        .KitchenWindowsController()
        .playerWindows->PrisonerTransform()
        .Position();
}

// Goes by the floor plan only and ignores height. Null outside every volume.
const PrisonRoom* Sight::RoomAt(Vec3 point) const {
    const PrisonRoom* room = nullptr;
    float smallest = 0;
    for (const RoomVolume& volume : _roomVolumes) {
        const bool isInside =
            point.x >= volume.min.x && point.x <= volume.max.x && point.z >= volume.min.z && point.z <= volume.max.z;
        // Suppose a cell of 3 by 4 lies inside a hall of 20 by 30. A point in both compares 12
        // with 600 and gives the cell, whichever volume comes first in the list. At equal size the
        // earlier volume stays.
        if (!volume.room || !isInside) continue;
        const Vec3 size = volume.max - volume.min;
        // Where volumes overlap, as a cell inside the cells room does, the smaller is the room.
        if (!room || size.x * size.z < smallest) room = volume.room, smallest = size.x * size.z;
    }
    return room;
}

// Gives places to walk to in the rooms that he has seen, up to five for each volume: the middle
// and one towards each side.
std::vector<Vec3> Sight::KnownFloor() const {
    std::vector<Vec3> floor;
    for (const RoomVolume& volume : _roomVolumes) {
        if (!volume.room || !HasSeenRoom(volume.room)) continue;
        // The offsets are a third of the full size. A volume of 12 by 6 gives 4 and 2, which stay
        // within its edges at 6 and 3 from the middle.
        const Vec3 middle = Math::Flat((volume.min + volume.max) / 2.0f),
                   half = Math::Flat(volume.max - volume.min) / 3.0f;
        for (const Vec3& offset :
             {Vec3(0), Vec3(half.x, 0, 0), Vec3(-half.x, 0, 0), Vec3(0, 0, half.z), Vec3(0, 0, -half.z)}) {
            // The snap to walkable floor may carry a point over a wall, and a smaller room may lie
            // inside this one. RoomAt drops such points, so that he is not sent into a room that
            // he has not seen.
            const std::optional<Vec3> point = NavMesh::SamplePosition(middle + offset, 1);
            if (point && RoomAt(*point) == volume.room) floor.push_back(Math::Flat(*point));
        }
    }
    return floor;
}

// Matches the very door that a room holds as its own. Null for a door that belongs to no room,
// such as one HasSeenRoom then treats as nothing new.
const PrisonRoom* Sight::RoomBehind(const Door& door) const {
    for (const Ref<const PrisonRoom>& room : _rooms) {
        if (room && &room->Door() == &door) return room;
    }
    return nullptr;
}

// No room counts as seen, since there is nothing behind it to discover.
bool Sight::HasSeenRoom(const PrisonRoom* room) const {
    return !room || std::ranges::any_of(_roomsSeen, [&](const auto& seen) { return seen == room; });
}

// A door may have gone since the last Look swept the list, hence the test.
std::vector<const Door*> Sight::DoorsSeen() const {
    std::vector<const Door*> seen;
    for (const auto& [door, state] : _doors) {
        if (door) seen.push_back(door);
    }
    return seen;
}

// Takes the marker out before putting it back, so it stands in the list once at most, even if it
// is reported lit twice. Markers that are gone are swept out on the same pass.
void Sight::OnMarker(OffScreenTarget& marker, bool isLit) {
    std::erase_if(_lit, [&](const Ref<OffScreenTarget>& lit) { return !lit || lit == &marker; });
    if (isLit) _lit.emplace_back(&marker);
}

TaskCard Sight::Card() const {
    const GUITaskPanel& panel = _game.hud.TaskPanel();
    // The default card is not shown, so Says answers false to everything.
    if (!panel.IsVisible()) return {};
    TaskCard card{true, panel.titleLabel->Text(), panel.stepsPanel->stepLabel->Text()};
    // The kind is told from the words on the card, as a reader would tell it. A step that reads as
    // "eatStep2" becomes FillTrays; one that matches no entry keeps the default kind.
    for (const auto& [entry, kind] : StepWords) {
        if (Reads(card.step, entry)) card.stepKind = kind;
    }
    return card;
}

// The list kept by OnMarker holds what was switched on; IsDrawn leaves what really shows.
std::vector<OffScreenTarget*> Sight::LitMarkerObjects() const {
    std::vector<OffScreenTarget*> lit;
    for (const Ref<OffScreenTarget>& marker : _lit) {
        if (marker && IsDrawn(*marker)) lit.push_back(marker);
    }
    const Vec3 feet = _game.Feet();
    // Markers hang above the floor, so their height is dropped: one high over a near thing must
    // not rank behind a low one farther off.
    std::ranges::stable_sort(lit, {}, [&](const OffScreenTarget* marker) {
        return glm::distance(Math::Flat(marker->Node().Position()), feet);
    });
    return lit;
}

// Both are needed: reported as switched on, and drawing something.
bool Sight::IsLit(const OffScreenTarget* marker) const {
    return marker && IsDrawn(*marker) && std::ranges::any_of(_lit, [&](const auto& lit) { return lit == marker; });
}

bool Sight::IsMarked(const SceneObject& thing) const {
    // A part of a prisoner stands for the whole of him, because his markers may hang from another
    // branch than the part that was asked about.
    const auto* prisoner = thing.FindInParents<Prisoner>();
    const SceneObject& whole = prisoner ? prisoner->Node() : thing;
    return std::ranges::any_of(_lit, [&](const Ref<OffScreenTarget>& marker) {
        return marker && IsPartOf(marker->Node(), whole) && IsDrawn(*marker);
    });
}

// A point is in view when it falls inside the camera's picture, lies within range and has nothing
// opaque before it. The thing, if given, may not hide its own point.
bool Sight::IsInView(Vec3 point, const SceneObject* thing) const {
    const Camera* camera = Camera::Main();
    if (!camera || !camera->IsActiveAndEnabled()) return false;
    const Vec3 screen = camera->WorldToScreenPoint(point);
    // Depth is tested along with the edges, because a point behind the camera can still project to
    // a spot within the picture.
    if (screen.z <= camera->nearPlane || screen.x < 0 || screen.y < 0 || screen.x > camera->PixelWidth() ||
        screen.y > camera->PixelHeight()) {
        return false;
    }
    const Vec3 eye = camera->Node().Position();
    const float distance = glm::distance(eye, point);
    if (distance > SightRange) return false;
    // This close there is no direction to speak of, and the division below would be by almost
    // zero.
    if (distance < 0.05f) return true;
    // For a point 10 metres away, a wall hit at 9.7 lets it be seen, being past 9.65. One hit at 9
    // hides it, unless what was hit belongs to the thing itself.
    const auto hit = Physics::Raycast({eye, (point - eye) / distance}, distance, Opaque);
    // What the point lies on, or just before it, does not hide it.
    return !hit || hit->distance > distance - 0.35f || (thing && IsPartOf(hit->Node(), *thing));
}

bool Sight::Sees(const SceneObject& thing) const {
    if (!thing.IsActive()) return false;
    // What the crosshair is on is in view, whatever stands before the point that it hangs from.
    const auto* aimed = dynamic_cast<const Component*>(_game.hands.CurrentObject());
    // The point is raised a little, so that a thing whose origin lies in the floor or on a board
    // is not hidden by that surface.
    return (aimed && IsPartOf(aimed->Node(), thing)) || IsInView(thing.Position() + Math::Up * 0.1f, &thing);
}

// The heights are 1.5 and 0.9 metres above his feet. One clear line is enough, so a piece of
// furniture that covers him to the waist does not hide him.
bool Sight::Sees(const Prisoner& prisoner) const {
    const Vec3 feet = prisoner.Node().Position();
    // His head or his middle, whichever shows.
    return prisoner.Node().IsActive() &&
           (IsInView(feet + Math::Up * 1.5f, &prisoner.Node()) || IsInView(feet + Math::Up * 0.9f, &prisoner.Node()));
}

std::vector<Prisoner*> Sight::PrisonersInView() const {
    std::vector<Prisoner*> seen;
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (prisoner && Sees(*prisoner)) seen.push_back(prisoner);
    }
    return seen;
}

// Asks only whether the bubble is up, not whether it can be seen from here; Bubble asks both.
bool Sight::HasBubble(const Prisoner& prisoner) const {
    return prisoner.Interactor().NeedView().Node().IsActive();
}

// Empty both when he has no bubble and when he is out of view, so it does not prove that he wants
// nothing.
std::optional<Sprite> Sight::Bubble(const Prisoner& prisoner) const {
    const PrisonerNeedView& view = prisoner.Interactor().NeedView();
    if (!view.Node().IsActive() || !Sees(prisoner)) return std::nullopt;
    return view.image->GetSprite();
}

// Look renews a stance when he is seen more than 0.3 metres away from it. Seen at second 10 and
// still there at 12.1, he stands about; a step of half a metre ends that at once, before the next
// Look.
bool Sight::IsStandingAbout(const Prisoner& prisoner) const {
    const auto stance = _stances.find(prisoner.ID());
    return stance != _stances.end() && Time::Now() - stance->second.since > 2 &&
           glm::distance(stance->second.place, prisoner.Node().Position()) < 0.3f;
}

bool Sight::Knows(const SceneObject& thing) const {
    return KnownPlace(thing).has_value();
}

// For callers that hold a scene object and no handle. It knows neither stances nor fixed
// furniture, so unlike the other KnownPlace it answers from sight and remembered things alone.
std::optional<Vec3> Sight::KnownPlace(const SceneObject& thing) const {
    if (Sees(thing)) return thing.Position();
    const auto seen = std::ranges::find_if(_knownThings, [&](const ThingSeen& known) {
        const Component* component = Resolve(known.handle);
        return component && &component->Node() == &thing;
    });
    return seen != _knownThings.end() ? std::optional(seen->place) : std::nullopt;
}

// Meant to be called every frame: calls that come too soon return at once. After a look at second
// 10, one at 10.1 does nothing and one at 10.25 looks again.
void Sight::Look() {
    // A quarter of a second is as quick as a person takes things in.
    if (Time::Now() < _nextLook) return;
    _nextLook = Time::Now() + 0.25;
    for (const Prisoner* prisoner : PrisonersInView()) {
        const Vec3 place = prisoner->Node().Position();
        // An existing stance is left as it is, so `since` keeps the moment when he came to stand
        // there. Writing it afresh at each look would mean that nobody ever stood for two seconds.
        const auto [stance, isNew] = _stances.try_emplace(prisoner->ID(), Stance{place, Time::Now()});
        if (!isNew && glm::distance(stance->second.place, place) > 0.3f) stance->second = {place, Time::Now()};
    }
    FeelBlows();
    LookAtRooms();
    // Things are looked at more seldom than the rest, since that searches the whole scene and
    // casts a ray for many objects. LookAtThings sets its own next time.
    if (Time::Now() >= _nextLookAtThings) LookAtThings();
    std::erase_if(_doors, [](const auto& seen) { return !seen.first; });
    for (const Door* door : _game.doors) {
        // The door leaf or its lock in view is enough, and what is out of view keeps its last
        // record.
        if (!Sees(door->Node()) && !Sees(door->Locker().Node())) continue;
        // The second value needs both the door unlocked and a lock that can open. The time tells a
        // reader how old the memory is.
        const DoorSeen seen{door->IsOpen(), door->IsUnlocked() && door->Locker().CanOpen(), Time::Now()};
        const auto known = std::ranges::find_if(_doors, [&](const auto& each) { return each.first == door; });
        if (known == _doors.end()) {
            _doors.emplace_back(door, seen);
        } else {
            known->second = seen;
        }
    }
    if (const auto* lever = dynamic_cast<const MainGatesLever*>(Resolve(_lever)); lever && Sees(lever->Node()))
        _leverSeenOpen = lever->IsOpened();
    for (const FactoryMachine* machine : _game.root.factoryController->factories) {
        if (!Sees(machine->Node())) continue;
        // A full crate stands beside it, and the work clothes hang on it while nobody wears them.
        const MachineSeen seen{machine, machine->State() == FactoryState::WaitingForPickup,
                               machine->ClothesTransform().IsActive()};
        // One record for each machine, overwritten at each sight. A machine out of view keeps its
        // old record, so what WasSeenFull and WasSeenFree tell may be out of date.
        const auto known =
            std::ranges::find_if(_machines, [&](const MachineSeen& each) { return each.machine == machine; });
        if (known == _machines.end()) {
            _machines.push_back(seen);
        } else {
            *known = seen;
        }
    }
}

// Works out who struck him from a drop in health, since a blow itself is not reported here.
void Sight::FeelBlows() {
    const int health = _game.combat.CurrentHealth();
    // The last health is negative until the first look, so the first reading is no blow. From 80
    // to 65 is a hit; from 65 to 70 is healing and is not.
    const bool isHit = _lastHealth >= 0 && health < _lastHealth;
    _lastHealth = health;
    // Stands before the early return, so that old blows fade also while nobody hits him.
    std::erase_if(_blows, [](const Blow& blow) { return Time::Now() - blow.time > BlowsRemembered; });
    if (!isHit) return;
    // He turns to whoever stands at arm's length with his fists up.
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (!prisoner || !HasFistsUp(*prisoner)) continue;
        const Vec3 place = prisoner->Node().Position();
        if (glm::distance(Math::Flat(place), _game.Feet()) >= ArmsLength) continue;
        const Handle by = HandleOf(prisoner->Interactor());
        // The same man is kept once, and a new blow starts his ten seconds again. If several stand
        // close with fists up, each of them is noted, as the drop does not tell whose blow it was.
        std::erase_if(_blows, [&](const Blow& blow) { return blow.by == by; });
        _blows.push_back({by, place, Time::Now()});
    }
}

// A man who is knocked out may still be in the combat behaviour, so defeat is asked separately.
bool Sight::HasFistsUp(const Prisoner& prisoner) const {
    return prisoner.BehaviorController().CurrentBehavior() == PrisonerBehavior::Combat &&
           !prisoner.CombatController().IsDefeated();
}

// Judges by posture alone: fists up, in view, near, and facing the player with nobody nearer in
// the way.
bool Sight::IsSeenAfterHim(const Prisoner& prisoner) const {
    if (!HasFistsUp(prisoner) || !Sees(prisoner)) return false;
    const Vec3 toHim = _game.Feet() - Math::Flat(prisoner.Node().Position());
    const float distance = glm::length(toHim);
    if (distance > FistsSeenWithin) return false;
    // Standing on the same spot gives no direction to compare, and he is surely near enough.
    if (distance < 0.01f) return true;
    const Vec3 facing = Math::Normalized(Math::Flat(prisoner.Node().Forward()));
    // For unit vectors the dot product is the cosine of the angle between them, so 50 degrees
    // becomes about 0.643 and a larger product means a narrower angle.
    const float cone = std::cos(glm::radians(FacingDegrees));
    if (glm::dot(facing, toHim / distance) < cone) return false;
    // One who faces somebody nearer, as a bully faces whom he beats, has his fists up at him.
    const Vec3 from = Math::Flat(prisoner.Node().Position());
    return std::ranges::none_of(_game.Prisoners(), [&](const Ref<Prisoner>& other) {
        if (!other || other.Get() == &prisoner || !other->Node().IsActive()) return false;
        const Vec3 toOther = Math::Flat(other->Node().Position()) - from;
        const float otherDistance = glm::length(toOther);
        // With the player 4 metres ahead and another prisoner 2 metres ahead within the same cone,
        // the fists are meant for that other one. Somebody behind him, or farther than the player,
        // changes nothing.
        return otherDistance > 0.01f && otherDistance < distance && glm::dot(facing, toOther / otherDistance) >= cone;
    });
}

// Joins those who struck him lately, whom he remembers even out of view, with those whom he sees
// coming at him now.
std::vector<Thing> Sight::Enemies() const {
    std::vector<Thing> known;
    for (const Blow& blow : _blows) {
        // Seen again with his fists down, or knocked out, he is done with him.
        const auto* interactor = dynamic_cast<const PrisonerInteractor*>(Resolve(blow.by));
        if (interactor && Sees(interactor->Prisoner()) && !HasFistsUp(interactor->Prisoner())) continue;
        // His present or last seen place is better than the one where the blow fell, which serves
        // only when he was never seen.
        const std::optional<Vec3> place = KnownPlace(blow.by);
        known.push_back({blow.by, ThingKind::Person, place ? *place : blow.place});
    }
    for (const Ref<Prisoner>& prisoner : _game.Prisoners()) {
        if (!prisoner || !IsSeenAfterHim(*prisoner)) continue;
        const Handle handle = HandleOf(prisoner->Interactor());
        // One who struck him and is still seen after him is in the list already and must not come
        // twice.
        if (std::ranges::find(known, handle, &Thing::handle) == known.end())
            known.push_back({handle, ThingKind::Person, prisoner->Node().Position()});
    }
    return known;
}

void Sight::LookAtRooms() {
    // A room is seen once he stands in it, or once a part of its floor is in view.
    const auto see = [&](const PrisonRoom* room) {
        if (room && !HasSeenRoom(room)) _roomsSeen.emplace_back(room);
    };
    // The volumes and the game may name different rooms for the same spot, so both are marked as
    // seen.
    see(RoomAt(_game.Feet()));
    see(_game.Room());
    for (const RoomVolume& volume : _roomVolumes) {
        if (!volume.room || HasSeenRoom(volume.room)) continue;
        // `half` is a quarter of the full size: a volume of 8 by 6 is tried at its middle and at
        // four points 2 and 1.5 away from it, halfway to the corners.
        const Vec3 middle = (volume.min + volume.max) / 2.0f, half = (volume.max - volume.min) / 4.0f;
        for (const Vec3& offset : {Vec3(0), Vec3(half.x, 0, half.z), Vec3(-half.x, 0, half.z), Vec3(half.x, 0, -half.z),
                                   Vec3(-half.x, 0, -half.z)}) {
            const Vec3 floor{middle.x + offset.x, 0.3f, middle.z + offset.z};
            // The point must belong to this room and not to a smaller one inside it; otherwise a
            // look into a cell would count as having seen the hall around it.
            if (RoomAt(floor) == volume.room && IsInView(floor)) {
                see(volume.room);
                break;
            }
        }
    }
}

void Sight::LookAtThings() {
    _nextLookAtThings = Time::Now() + 2;
    // What he remembers stays where he saw it until he sees the place without it, whether it went or was used up.
    std::erase_if(_knownThings, [&](const ThingSeen& known) {
        const Component* component = Resolve(known.handle);
        const SceneObject* node = component ? &component->Node() : nullptr;
        // Forgets a thing only when its old place is in view and the thing itself is not. One that
        // is seen elsewhere is kept here, and the loop below then gives it its new place.
        return !(node && Sees(*node)) && IsInView(known.place + Math::Up * 0.1f, node);
    });
    for (const IInteractableObject* thing : Scene::FindAll<IInteractableObject>()) {
        const Component* component = AsComponent(thing);
        if (!component || !Sees(component->Node())) continue;
        const auto* object = dynamic_cast<const PickableObject*>(component);
        const ThingSeen seen{HandleOf(*component), KindOf(*component), component->Node().Position(),
                             object && LooksLyingAbout(*object)};
        // Found by handle, so a thing that has moved updates its old record and does not leave a
        // second one behind.
        const auto known = std::ranges::find(_knownThings, seen.handle, &ThingSeen::handle);
        if (known == _knownThings.end()) {
            _knownThings.push_back(seen);
        } else {
            *known = seen;
        }
    }
    std::erase_if(_pins, [&](const PinSeen& seen) { return !seen.pin; });
    for (const BuildPin* pin : _game.buildings.Pins()) {
        const auto known = std::ranges::find_if(_pins, [&](const PinSeen& each) { return each.pin == pin; });
        const bool isSeen = Sees(pin->Node());
        // A pin that has gone from its place is seen gone as well.
        if (!isSeen && !(known != _pins.end() && IsInView(pin->Node().Position()))) continue;
        // A pin known before, whose place is in view while the pin is not, is recorded as not
        // sparkling. Without this, PinsSeenSparkling would offer it for ever.
        const PinSeen seen{pin, isSeen && pin->readyVfx->IsPlaying()};
        if (known == _pins.end()) {
            _pins.push_back(seen);
        } else {
            *known = seen;
        }
    }
}

// Answers from the last look at it; false as well for a machine that was never seen.
bool Sight::WasSeenFull(const FactoryMachine& machine) const {
    const auto seen =
        std::ranges::find_if(_machines, [&](const MachineSeen& each) { return each.machine == &machine; });
    return seen != _machines.end() && seen->isFull;
}

bool Sight::WasSeenFree(const FactoryMachine& machine) const {
    const auto seen =
        std::ranges::find_if(_machines, [&](const MachineSeen& each) { return each.machine == &machine; });
    return seen != _machines.end() && seen->isFree;
}

std::optional<DoorSeen> Sight::DoorAsSeen(const Door& door) const {
    const auto seen = std::ranges::find_if(_doors, [&](const auto& each) { return each.first == &door; });
    return seen != _doors.end() ? std::optional(seen->second) : std::nullopt;
}

// Pins that have gone since the last look at things are still in the list as empty references, and
// are passed over.
std::vector<const BuildPin*> Sight::PinsSeenSparkling() const {
    std::vector<const BuildPin*> sparkling;
    for (const PinSeen& seen : _pins) {
        if (seen.pin && seen.isSparkling) sparkling.push_back(seen.pin);
    }
    return sparkling;
}

} // namespace Playtest
