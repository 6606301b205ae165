/// Questions to the physical world. They see every pose as it is now, hit triggers too, and skip what is off.
#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The collider's own object.
    SceneObject& Node() const { return collider->Node(); }
};

namespace Physics {

constexpr Vec3 Gravity{0, -9.81f, 0};
/// A ray's length when it has no limit.
constexpr float Unbounded = 10000;

/// The nearest hit. A ray does not hit a collider that it starts inside.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unbounded,
                                  LayerMask layers = LayerMask::Everything());
/// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Unbounded,
                                   LayerMask layers = LayerMask::Everything());
/// In the order in which the colliders were switched on.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::Everything());

/// Whether the two layers collide and trigger each other. At first all do.
void SetLayersMeet(int first, int second, bool meet);

} // namespace Physics
