#include "platform/physics/RayBundle.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"

namespace {

/// The ray of unit length, and the box around as much of it as is cast, worked out as a cast does.
std::pair<Ray, Bounds> Cast(const Ray& ray, float maxDistance) {
    const Ray unit{ray.origin, Math::Normalized(ray.direction)};
    Bounds along{unit.origin, unit.origin};
    along.Include(unit.At(std::min(maxDistance, Physics::Unbounded)));
    return {unit, along};
}

Bounds Around(std::span<const Ray> rays, float maxDistance) {
    Bounds around = rays.empty() ? Bounds{} : Cast(rays.front(), maxDistance).second;
    for (const Ray& ray : rays) {
        const Bounds along = Cast(ray, maxDistance).second;
        around.Include(along.min);
        around.Include(along.max);
    }
    return around;
}

} // namespace

RayBundle::RayBundle(std::span<const Ray> rays, float maxDistance, LayerMask layers)
    : _around(Around(rays, maxDistance)), _layers(layers), _near(PhysicsWorld::Get().Near(_around, layers)) {}

std::vector<RaycastHit> RayBundle::RaycastAll(const Ray& ray, float maxDistance) const {
    const auto [unit, along] = Cast(ray, maxDistance);
    if (!_around.Contains(along.min) || !_around.Contains(along.max))
        return Physics::RaycastAll(ray, maxDistance, _layers);

    // What the world would find near this ray is what is near the bundle and meets the ray's box, in the same order.
    maxDistance = std::min(maxDistance, Physics::Unbounded);
    std::vector<RaycastHit> hits;
    for (const PhysicsProxy* proxy : _near) {
        if (!proxy->bounds.Intersects(along)) continue;
        if (const auto hit = proxy->volume.Intersect(unit, maxDistance)) {
            hits.push_back({&proxy->collider, unit.At(hit->distance), hit->normal, hit->distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}
