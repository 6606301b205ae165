/// What the automatic player sees, and remembers having seen: the only way by which he learns about the world.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/pictures/Sprite.h"
#include "tests/playtest/player/PlayedGame.h"

class BuildPin;
class Door;
class FactoryMachine;
class OffScreenTarget;
class PickableObject;
class PrisonRoom;
class SceneObject;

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

/// A door as he last saw it, or its lock panel.
struct DoorSeen {
    bool isOpen = false;
    /// The panel shows that it opens.
    bool willOpen = false;
    /// Game seconds.
    double seenAt = 0;
};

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
    /// Those drawn, over their thing or as an arrow at the screen's edge; nearest first.
    std::vector<OffScreenTarget*> LitMarkers() const;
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
    /// Of the things of that kind near him, those in view.
    std::vector<PickableObject*> ThingsInView(float within) const;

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
    /// Those who hit him, and those in view who are after him.
    std::vector<Prisoner*> Enemies() const;

private:
    void OnMarker(OffScreenTarget& marker, bool isLit);
    void LookAtThings();
    void FeelBlows();

    const PlayedGame& _game;
    std::vector<Ref<OffScreenTarget>> _lit;
    // What he remembers is held by handles that read as null once the thing is gone, so that something new in the
    // same memory is not taken for what he saw.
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
        Ref<const SceneObject> thing;
        Vec3 place;
    };
    /// Where each was when he last saw it.
    std::vector<ThingSeen> _knownThings;
    double _nextLook = 0;
    double _nextLookAtThings = 0;
    /// By the prisoner's id, when he last hit him.
    std::map<int, double> _hitBy;
    int _lastHealth = -1;
};

} // namespace Playtest
