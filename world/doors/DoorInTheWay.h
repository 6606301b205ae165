/// Finds the closed door that stands between a walker and where he is going, and the door that he must go through
/// next on his way there.
#pragma once

#include <span>
#include <utility>

#include "platform/math/Math.h"

class Door;

namespace DoorInTheWay {

/// Where a way leads a walker first.
struct Way {
    /// Whether he can get there at all, opening whatever closed doors his hands can open.
    bool isReachable = false;
    /// The doorway that he crosses first, or, while closed doors cut the way, the first on his way to the nearest of
    /// them; none when he is where he is going already, as far as doors go.
    Door* nextDoor = nullptr;
    /// In metres, as far as the way is known: to the target, or to the closed door that must be opened first.
    float length = 0;
};

/// The first closed door on the way, one that the player can open; none when there is a way already, or when no
/// such door would make one.
Door* Find(Vec3 from, Vec3 to);

Way Towards(Vec3 from, Vec3 to);

/// The scene's doors, active or not; none in a scene that has no door container. Asked for several times in every
/// look for a way, so the container is searched for only once it has gone.
std::span<Door* const> Doors();

/// The two points in front of and behind the door where somebody stands who is about to go through it.
std::pair<Vec3, Vec3> SidesOf(const Door& door);

} // namespace DoorInTheWay
