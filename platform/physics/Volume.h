/// A collider's shape placed in the world, and the exact geometry of rays and overlaps against it.
#pragma once

#include <optional>

#include "platform/physics/Collider.h"

struct Volume {
    struct RayHit {
        float distance;
        Vec3 normal;
    };

    /// How another shape lies to this one.
    struct Contact {
        /// Below 0 where they overlap.
        float gap;
        /// Away from this shape. Zero when the other's very axis is inside it.
        Vec3 normal;
    };

    ColliderShape shape;
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};

    static Volume Of(const Collider& collider);
    static Volume Sphere(Vec3 center, float radius);

    bool IsBox() const { return shape.kind == ColliderShape::Kind::Box; }
    Bounds WorldBounds() const;
    /// None from inside. The direction is 1 long.
    std::optional<RayHit> Intersect(const Ray& ray, float maxDistance) const;
    bool Overlaps(const Volume& other) const;
    /// `round` is a sphere or a capsule.
    Contact ContactWith(const Volume& round) const;

private:
    // A sphere or a capsule is all that lies within its radius of its axis.
    float Radius() const;
    Vec3 HalfAxis() const;
    /// Of the box, or of the axis.
    Vec3 ClosestCorePoint(Vec3 point) const;
    bool OverlapsBox(const Volume& other) const;
    std::optional<RayHit> IntersectBox(const Ray& ray) const;
    std::optional<RayHit> IntersectRound(const Ray& ray) const;
};
