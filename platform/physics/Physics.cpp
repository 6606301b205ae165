/*
 * Answers ray and sphere queries from the world's proxies, narrowing them down by bounds before
 * testing exact volumes.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayBundle.h"

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
    return RayBundle({&ray, 1}, maxDistance, layers).RaycastAll(ray, maxDistance);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // RaycastAll sorts by distance, so the front is the nearest; all hits are still worked out.
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const Volume sphere = Volume::Sphere(center, radius);
    std::vector<Collider*> found;
    // Near rereads moved colliders first and sorts by id, which gives the result its order.
    for (const PhysicsProxy* proxy : PhysicsWorld::Get().Near(sphere.WorldBounds(), layers)) {
        if (proxy->volume.Overlaps(sphere)) found.push_back(&proxy->collider);
    }
    return found;
}

void Physics::SetLayersMeet(int first, int second, bool meet) {
    PhysicsWorld::Get().SetLayersMeet(first, second, meet);
}
