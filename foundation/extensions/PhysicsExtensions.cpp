/*
 * Picks a random point in a box, and the nearest of several ray hits.
 */
#include "foundation/extensions/PhysicsExtensions.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

Vec3 ColliderExtensions::GetRandomPointInsideCollider(const BoxCollider& collider) {
    // Scaled but not yet rotated: a size of 4 at scale 3 lets x run from -6 to 6.
    const Vec3 half = 0.5f * collider.size * collider.Node().WorldScale();
    const float x = Random::Range(-half.x, half.x);
    const float z = Random::Range(-half.z, half.z);
    // The offset is turned with the node, or it could leave a rotated box.
    return collider.WorldCenter() + collider.Node().Rotation() * Vec3(x, 0, z);
}

RaycastHit RaycastHitExtensions::GetClosestHit(const std::vector<RaycastHit>& hits) {
    // `min` needs at least one element, so an empty list must stop here.
    if (hits.empty()) throw std::out_of_range("There are no hits to choose from");
    return std::ranges::min(hits, {}, &RaycastHit::distance);
}
