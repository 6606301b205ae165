#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    const Ray unit{ray.origin, Math::Normalized(ray.direction)};
    maxDistance = std::min(maxDistance, Unbounded);
    Bounds along{unit.origin, unit.origin};
    along.Include(unit.At(maxDistance));

    std::vector<RaycastHit> hits;
    for (const PhysicsProxy* proxy : PhysicsWorld::Get().Near(along, layers)) {
        if (const auto hit = proxy->volume.Intersect(unit, maxDistance)) {
            hits.push_back({&proxy->collider, unit.At(hit->distance), hit->normal, hit->distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Volume sphere = Volume::Sphere(center, radius);
    std::vector<Collider*> found;
    for (const PhysicsProxy* proxy : PhysicsWorld::Get().Near(sphere.WorldBounds(), layers)) {
        if (proxy->volume.Overlaps(sphere)) found.push_back(&proxy->collider);
    }
    return found;
}

void Physics::SetLayersMeet(int first, int second, bool meet) {
    PhysicsWorld::Get().SetLayersMeet(first, second, meet);
}
