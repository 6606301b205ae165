/// Finds the closed door that stands between a walker and where he is going.
#pragma once

#include "platform/math/Math.h"

class Door;

namespace DoorInTheWay {

/// The first closed door on the way, one that the player can open; none when there is a way already, or when no
/// such door would make one.
Door* Find(Vec3 from, Vec3 to);

} // namespace DoorInTheWay
