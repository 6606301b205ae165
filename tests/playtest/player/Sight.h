/// What the automatic player sees, and remembers having seen: the only way by which he learns about the world.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/pictures/Sprite.h"
#include "tests/playtest/player/PlayedGame.h"

class BuildPin;
class Component;
class Door;
class FactoryMachine;
class NPCInteractor;
class OffScreenTarget;
class PickableObject;
class Prisoner;
class PrisonRoom;
class SceneObject;
class Shelf;

namespace Playtest {

/// What the step on the card asks for, as far as its words tell a person.
enum class StepKind {
    Other,
    /// A door is marked, and is to be shut.
    CloseDoor,
    /// The card's title says which medicine.
    TakeMedicine,
    GiveMedicine,
    /// From the prisoner, who brings it out.
    TakeParcel,
    PostParcel,
    CollectParcel,
    FillTrays,
    SignOut,
};

/// Names a thing that he has seen, to point at it again through `Sight`, the walker or the controls. It never names
/// anything else, even once its thing is gone; the default one names nothing.
struct Handle {
    int id = 0;

    explicit operator bool() const { return id != 0; }
    auto operator<=>(const Handle&) const = default;
};

/// What a person takes a thing for at a glance, by its look.
enum class ThingKind {
    Other,
    Person,
    Officer,
    Door,
    /// The panel beside a door.
    Lock,
    Shelf,
    ClothesShelf,
    Lever,
    Pulpit,
    DiscDevice,
    PostBox,
    /// The stack of them in the kitchen.
    Trays,
    FoodDish,
    BuildPin,
    // What can be carried.
    Razor,
    Book,
    Guitar,
    BoxingGloves,
    Bandages,
    Ball,
    TelephoneCard,
    DartBox,
    Paper,
    CleanUpTools,
    Towel,
    Shampoo,
    HeadacheRelief,
    StomachRelief,
    /// Any other box of medicine.
    Medicine,
    Tray,
    Clothes,
    /// Anything else that he can pick up.
    Carriable,
};

/// A thing as he knows it.
struct Thing {
    Handle handle;
    ThingKind kind = ThingKind::Other;
    /// Where it is, while in view, or else where he last saw it.
    Vec3 place{0};
};

/// A prisoner in view, as he looks.
struct Person {
    Handle handle;
    Vec3 place{0};
    /// Seen in the same place for a while.
    bool isStandingAbout = false;
    /// The picture in his bubble.
    std::optional<Sprite> bubble;
};

/// What a lit marker is there for, by where it hangs.
enum class MarkerRole {
    /// Over a thing, a door's lock or an officer.
    Thing,
    /// Over a prisoner who wants something brought, or taken from him.
    Wants,
    /// Over a prisoner who waits to be spoken to.
    Talk,
    /// Over a prisoner to be fought.
    Fight,
    /// The footsteps in a doorway on the way.
    Way,
};

/// A lit marker, and what it stands on.
struct Marker {
    Handle handle;
    MarkerRole role = MarkerRole::Thing;
    /// Where it hangs: for a prisoner's marker the prisoner, for a lock's the door.
    Thing on;
    /// It leads: an arrow shows at the screen's edge when it is out of view.
    bool hasArrow = false;
};

/// A door as he last saw it, or its lock panel.
struct DoorSeen {
    bool isOpen = false;
    /// The panel shows that it opens.
    bool willOpen = false;
    /// Game seconds.
    double seenAt = 0;
};

/// The tray in his hands, as it shows what is on it and what its order still lacks.
struct TrayView {
    /// Nothing is missing from it.
    bool isFilled = false;
    /// The dishes on the counter whose food it still lacks, and that it has room for.
    std::vector<Handle> dishes;
    /// It has an order, and room for none of the food on the counter.
    bool hasNoRoom = false;
};

/// The rooms that a person tells apart by the sign over the door.
enum class RoomKind { Other, Cells, Yard, Showers, Media, Kitchen };

/// The card of the task in hand, as it reads.
struct TaskCard {
    bool isShown = false;
    std::string title;
    std::string step;
    StepKind stepKind = StepKind::Other;

    /// Whether the title is that entry of the task texts, whatever name it was given.
    bool Says(const std::string& entry) const;
    bool IsFight() const { return Says("stopCombat") || Says("stopBulling"); }
};

class Sight final : public Object {
public:
    explicit Sight(const PlayedGame& game);

    TaskCard Card() const;

    // What he sees, as plain values. Handles are good for as long as the scene runs.

    /// Where he stands, on the floor.
    Vec3 Feet() const;
    /// He can walk and look: no screen, dialogue or cut scene holds him.
    bool IsFree() const;
    RoomKind RoomIn() const;
    /// What his hands hold.
    std::optional<Thing> Carried() const;
    /// They are not busy taking, giving or throwing.
    bool HandsFree() const;
    /// The screen of one who has been knocked out is up.
    bool IsKnockedOut() const;
    /// Those drawn, over their thing or as an arrow at the screen's edge; nearest first.
    std::vector<Marker> LitMarkers() const;
    bool IsLit(Handle marker) const;
    /// Nearest first.
    std::vector<Person> PeopleInView() const;
    /// Those who hit him, and those in view who raise their fists at him; where last seen.
    std::vector<Thing> Enemies() const;
    /// The one that he names.
    Handle PersonOf(const Prisoner& prisoner) const;
    bool Sees(Handle thing) const;
    /// Where he knows it to be: where it is while in view, or else where he last saw it.
    std::optional<Vec3> KnownPlace(Handle thing) const;
    /// Things to carry that he saw lying about, as last seen, until he sees their place without them.
    std::vector<Thing> KnownThings() const;
    /// Things to carry that lie about near him in view.
    std::vector<Thing> ThingsInView(float within) const;
    /// What he sees lying on a shelf that is in view, or near.
    std::vector<Thing> ThingsOn(Handle shelf) const;
    /// It lies where it can be picked up, as far as he knows: while in view as it lies, else as he last saw it, and
    /// so if he never saw it. Whether it can be taken just now he learns by aiming at it.
    bool LiesAbout(Handle thing) const;
    /// The tray on top of the kitchen's stack.
    Handle TrayStack() const;
    /// Doors in view that stand open.
    std::vector<Handle> OpenDoorsInView() const;
    std::optional<DoorSeen> DoorAsSeen(Handle door) const;
    /// The panel beside the door, which opens and shuts it.
    Handle LockOf(Handle door) const;
    /// As he last saw it: whether the lever stands open.
    std::optional<bool> LeverAsSeen() const;
    /// The tray in his hands.
    std::optional<TrayView> CarriedTray() const;
    /// Where the prisoner to be served stands at the kitchen's window.
    Vec3 ServingPlace() const;
    /// Where a person makes for in that room: by its door, or else its middle. None if it has no floor.
    std::optional<Vec3> RoomPlace(RoomKind room) const;
    std::optional<Vec3> RoomMiddle(RoomKind room) const;
    // Fixed things of the floor plan, which a person knows where to find.
    Handle Lever() const { return _lever; }
    Handle MedicineShelf() const { return _medicineShelf; }

    /// For the report of a stall: where it is in the scene.
    std::string NameOf(Handle thing) const;

    /// What the handle names, for the walker and the controls to aim at; null once it is gone.
    const Component* Resolve(Handle thing) const;
    Handle HandleOf(const Component& thing) const;

    // The same for the walker and the errands, by the game's objects.

    /// Those drawn, over their thing or as an arrow at the screen's edge; nearest first.
    std::vector<OffScreenTarget*> LitMarkerObjects() const;
    bool IsLit(const OffScreenTarget* marker) const;
    /// A lit marker stands on it, or on the one whom it is part of: the marker shows where it is.
    bool IsMarked(const SceneObject& thing) const;
    /// Inside the camera's view, and not behind a wall or a shut door. `thing` is what may stand in its own way.
    bool IsInView(Vec3 point, const SceneObject* thing = nullptr) const;
    bool Sees(const SceneObject& thing) const;
    bool Sees(const Prisoner& prisoner) const;
    std::vector<Prisoner*> PrisonersInView() const;
    bool HasBubble(const Prisoner& prisoner) const;
    /// The picture in his bubble, if he is in view and has one.
    std::optional<Sprite> Bubble(const Prisoner& prisoner) const;
    /// Seen in the same place for a while.
    bool IsStandingAbout(const Prisoner& prisoner) const;
    /// In view now, or seen before and not seen gone from there since: furniture stays where it was.
    bool Knows(const SceneObject& thing) const;
    /// Where he knows it to be: where it is, while in view, or else where he last saw it.
    std::optional<Vec3> KnownPlace(const SceneObject& thing) const;

    /// Looks about, and remembers what he sees; more often than four times a game second it does nothing.
    void Look();
    /// As last seen: full of products, or with nobody working it.
    bool WasSeenFull(const FactoryMachine& machine) const;
    bool WasSeenFree(const FactoryMachine& machine) const;
    /// The room whose floor that is, by the rooms' volumes; none outside them.
    const PrisonRoom* RoomAt(Vec3 point) const;
    /// He has stood in it, or had part of it in view; the ground outside the rooms is known.
    bool HasSeenRoom(const PrisonRoom* room) const;
    /// Places on the floor of the rooms that he has seen, a few of each.
    std::vector<Vec3> KnownFloor() const;
    /// The room that the door leads into, as the sign over it says; none for a cell's door.
    const PrisonRoom* RoomBehind(const Door& door) const;
    /// Those that he has seen, or their locks.
    std::vector<const Door*> DoorsSeen() const;
    /// None until he has seen it or its lock.
    std::optional<DoorSeen> DoorAsSeen(const Door& door) const;
    /// Building sites whose pin sparkled when he last saw it.
    std::vector<const BuildPin*> PinsSeenSparkling() const;

private:
    void OnMarker(OffScreenTarget& marker, bool isLit);
    void LookAtRooms();
    void LookAtThings();
    void FeelBlows();
    /// He stands in a fight, not knocked out.
    bool HasFistsUp(const Prisoner& prisoner) const;
    /// Whether he is in view, and raises his fists at him.
    bool IsSeenAfterHim(const Prisoner& prisoner) const;
    Marker MarkerOf(const OffScreenTarget& marker) const;
    const PrisonRoom* Room(RoomKind kind) const;

    const PlayedGame& _game;
    std::vector<Ref<OffScreenTarget>> _lit;
    // Handles name what they were given for and nothing else: a slot holds a reference that reads empty once its thing
    // is gone, and is never given to another.
    mutable std::vector<Ref<const Component>> _handles;
    mutable std::unordered_map<const Component*, int> _handleIds;
    std::vector<Ref<const Shelf>> _shelves;
    std::vector<Ref<const NPCInteractor>> _staff;
    Handle _lever;
    Handle _medicineShelf;
    std::optional<bool> _leverSeenOpen;
    struct MachineSeen {
        Ref<const FactoryMachine> machine;
        bool isFull = false;
        bool isFree = false;
    };
    std::vector<MachineSeen> _machines;
    std::vector<std::pair<Ref<const Door>, DoorSeen>> _doors;
    struct RoomVolume {
        Ref<const PrisonRoom> room;
        Vec3 min;
        Vec3 max;
    };
    std::vector<RoomVolume> _roomVolumes;
    std::vector<Ref<const PrisonRoom>> _roomsSeen;
    std::vector<Ref<const PrisonRoom>> _rooms;
    struct PinSeen {
        Ref<const BuildPin> pin;
        bool isSparkling = false;
    };
    std::vector<PinSeen> _pins;
    struct Stance {
        Vec3 place;
        double since;
    };
    /// By the prisoner's id, where he was last seen, and since when he has stood there.
    std::map<int, Stance> _stances;
    struct ThingSeen {
        Handle handle;
        ThingKind kind = ThingKind::Other;
        Vec3 place;
        /// It lay where it could be picked up.
        bool isLyingAbout = false;
    };
    /// Where each was when he last saw it.
    std::vector<ThingSeen> _knownThings;
    double _nextLook = 0;
    double _nextLookAtThings = 0;
    struct Blow {
        Handle by;
        Vec3 place;
        double time;
    };
    /// Who last hit him, where and when.
    std::vector<Blow> _blows;
    int _lastHealth = -1;
};

} // namespace Playtest
