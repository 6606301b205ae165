/// Conveniences for colliders and rays.
#pragma once

#include <vector>

#include "platform/math/Math.h"

class BoxCollider;
struct RaycastHit;

namespace ColliderExtensions {

/// On the level plane through the box's centre.
Vec3 GetRandomPointInsideCollider(const BoxCollider& collider);

} // namespace ColliderExtensions

namespace RaycastHitExtensions {

/// The earliest among equals. Throws when there is none.
RaycastHit GetClosestHit(const std::vector<RaycastHit>& hits);

} // namespace RaycastHitExtensions
