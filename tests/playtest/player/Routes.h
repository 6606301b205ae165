/// Finding the way about the prison: where to stand to reach a thing, and which door is in the way.
#pragma once

#include <optional>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "platform/math/Math.h"
#include "tests/playtest/player/PlayedGame.h"

class Door;
class SceneObject;

namespace Playtest {

/// The first closed door that has to be opened to get from one place to the other, if opening doors can help.
Door* DoorInTheWay(const PlayedGame& game, Vec3 from, Vec3 to);

/// A point of the object that the crosshair would pick up from those eyes.
std::optional<Vec3> AimPoint(const SceneObject& object, Vec3 eyes, float reach);

/// Places on the floor from which the object can be aimed at, nearest to the player first.
std::vector<Vec3> StandingPlaces(const PlayedGame& game, const SceneObject& object, float distance);

/// Where he is trying to walk to, if he is.
std::optional<Vec3> DestinationOf(const Prisoner& prisoner);

} // namespace Playtest
