/// What the walking states of prisoners and staff share.
#pragma once

#include "platform/math/Math.h"

class NavAgent;
class SceneObject;

namespace Walking {

bool IsAt(const NavAgent& agent, Vec3 position);
bool HasArrived(const NavAgent& agent);
/// Turns the walker the way he goes, if he is faster than `minSpeed`.
void FaceVelocity(NavAgent& agent, float minSpeed);
/// About the vertical axis only.
void Face(SceneObject& body, Vec3 point);
/// Stops dead and forgets the path.
void Halt(NavAgent& agent);

} // namespace Walking
