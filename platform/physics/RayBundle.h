/// Rays cast close together at one moment, such as those round a point aimed at: what lies near all of them is looked
/// up once, and each ray is then tested against that alone.
#pragma once

#include <span>
#include <vector>

#include "platform/physics/Physics.h"

class PhysicsProxy;

class RayBundle {
public:
    RayBundle(std::span<const Ray> rays, float maxDistance, LayerMask layers);

    /// As `Physics::RaycastAll`, with the same hits in the same order, as long as nothing has moved or been switched
    /// on or off since the bundle was made. A ray that was not in the bundle is cast as any other.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance) const;

private:
    Bounds _around;
    LayerMask _layers;
    std::vector<PhysicsProxy*> _near;
};
