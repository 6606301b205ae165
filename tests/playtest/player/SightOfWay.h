/// What the automatic player sees of his way about the prison, and of himself, handed to the walker as plain values.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Sight.h"

class Component;
class OffScreenTarget;

namespace Playtest {

/// Names a thing that he has seen or been shown, so that he can find it again and act on it. It reads as gone once
/// the thing is gone from the game; nothing else of the thing can be read through it.
class Aimable {
public:
    Aimable() = default;
    // Whoever saw the thing hands it over by what it is.
    Aimable(const Component& thing);
    Aimable(const Component* thing);

    /// Still in the game.
    explicit operator bool() const;
    bool operator==(const Aimable& other) const;

private:
    friend class SightOfWay;
    friend class SightOfErrands;

    Ref<const Component> _thing;
};

/// A door on his way, and the lock that works it.
struct DoorOnWay {
    Aimable door;
    /// As he last saw it, or its lock panel.
    bool isShut = false;
    bool willOpen = false;
};

/// The way by the floor plan, through doors as he last saw them: one that he has not seen he takes for open.
struct PlannedWay {
    std::vector<Vec3> corners;
    /// The first door on it that he last saw shut.
    std::optional<DoorOnWay> shutDoor;
};

/// A doorway that a footsteps marker stands in: the way to the card's thing goes through it.
struct MarkedDoorway {
    Vec3 middle;
    /// Level, across the doorway from one side to the other.
    Vec3 across;
};

/// A door that he has seen into a room that he has not, with a place just inside it.
struct ExitSeen {
    Aimable door;
    Vec3 middle;
    Vec3 beyond;
};

class SightOfWay {
public:
    SightOfWay(const PlayedGame& game, const Sight& sight);

    // Himself.
    Vec3 Feet() const;
    Vec3 Eyes() const;
    Vec3 Facing() const;
    /// Metres a second.
    float WalkSpeed() const;
    /// No screen, dialogue or cut scene holds him.
    bool IsFree() const;
    bool CanUseHands() const;
    bool IsCarrying() const;
    bool IsWeaponDrawn() const;
    const Component& DropButton() const;
    const Component& FightButton() const;

    // Things.
    /// In view, under the crosshair, marked, or within arm's reach where nothing hides it.
    bool Sees(const Aimable& thing) const;
    /// Where it is while he sees it, or else where he last saw it.
    std::optional<Vec3> KnownPlace(const Aimable& thing) const;
    /// It never moves, as a lock, a shelf or a lever: it is part of the floor plan, and he knows where it stands
    /// unseen. What is carried or walks about he knows only where he saw it.
    bool IsFixed(const Aimable& thing) const;
    /// The crosshair is on it.
    bool IsAimedAt(const Aimable& thing) const;
    /// A point of it that the crosshair would pick up from those eyes.
    std::optional<Vec3> AimPoint(const Aimable& thing, Vec3 eyes, float reach) const;
    /// The middle of what the crosshair picks it up by; none if nothing does.
    std::optional<Vec3> AimMiddle(const Aimable& thing) const;
    /// The same thing, or a part of it.
    bool IsPartOf(const Aimable& part, const Aimable& whole) const;
    /// For the report of what he could not do.
    std::string Name(const Aimable& thing) const;

    // Doors.
    /// None until he has seen it or its lock.
    std::optional<DoorSeen> AsSeen(const Aimable& door) const;
    Aimable LockOf(const Aimable& door) const;
    /// How long its leaves take to move, as anyone sees who watches it once.
    float MovingSeconds(const Aimable& door) const;

    // The way.
    /// None when the floor plan has no way there.
    std::optional<PlannedWay> WayTo(Vec3 place) const;
    /// None when it is not a footsteps marker in a doorway.
    std::optional<MarkedDoorway> DoorwayMarkedBy(const OffScreenTarget& marker) const;
    std::optional<MarkedDoorway> DoorwayMarkedBy(const Component* marker) const;
    /// By the prisoner's id, where each in view stands.
    std::vector<std::pair<int, Vec3>> PeopleInView() const;

    // What a newcomer knows of the floor plan.
    /// In a room that he has seen, or outside the rooms.
    bool KnowsFloorAt(Vec3 point) const;
    /// Places on the floor of the rooms that he has seen, a few of each.
    std::vector<Vec3> KnownFloor() const;
    std::vector<ExitSeen> ExitsToUnseenRooms() const;

private:
    const PlayedGame& _game;
    const Sight& _sight;
};

} // namespace Playtest
