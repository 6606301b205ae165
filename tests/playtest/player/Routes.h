/// Finding the way about the prison: where to stand to reach a thing.
#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "tests/playtest/player/SightOfWay.h"

namespace Playtest {

/// Places on the floor from which the thing can be aimed at, nearest to him first.
std::vector<Vec3> StandingPlaces(const SightOfWay& way, const Aimable& thing, float distance);

/// Level metres from the point to the stretch between `a` and `b`.
float FlatDistanceToSegment(Vec3 point, Vec3 a, Vec3 b);

/// Of the way along the corners.
float Length(const std::vector<Vec3>& corners);

} // namespace Playtest
