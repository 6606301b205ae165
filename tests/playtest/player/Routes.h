/// Finding the way about the prison: where to stand to reach a thing.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "tests/playtest/player/PlayedGame.h"

class SceneObject;

namespace Playtest {

/// A point of the object that the crosshair would pick up from those eyes.
std::optional<Vec3> AimPoint(const SceneObject& object, Vec3 eyes, float reach);

/// Places on the floor from which the object can be aimed at, nearest to the player first.
std::vector<Vec3> StandingPlaces(const PlayedGame& game, const SceneObject& object, float distance);

} // namespace Playtest
