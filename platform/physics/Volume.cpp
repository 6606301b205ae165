/*
 * Answers ray and overlap queries on placed boxes, spheres and capsules. A sphere or a capsule is
 * handled as a core line thickened by a radius, and a box as a core with radius 0, so one
 * closest-point routine serves contacts with both. Two boxes go through a separating-axis test
 * instead. Rays are solved by kind, and the distance limit is applied to the result.
 */
#include "platform/physics/Volume.h"

#include <limits>

namespace {

constexpr float Tiny = 1e-6f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

/// How far along `direction`, from `offset`, the distance from the origin first falls to `radius`.
float FirstAtRadius(Vec3 offset, Vec3 direction, float radius) {
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(offset, direction);
    const float discriminant = b * b - a * (glm::dot(offset, offset) - radius * radius);
    // A direction of almost no length would divide by zero, and a negative discriminant means a
    // miss. With offset (-5, 0, 0), direction (1, 0, 0) and radius 1, b is -5 and the discriminant
    // 25 - 24 = 1, so the distance is 5 - 1 = 4.
    if (a < Tiny || discriminant < 0) return Infinity;
    const float distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0 ? distance : Infinity;
}

} // namespace

Volume Volume::Of(const Collider& collider) {
    return {collider.WorldShape(), collider.WorldCenter(), collider.Node().Rotation()};
}

Volume Volume::Sphere(Vec3 center, float radius) {
    return {{ColliderShape::Kind::Sphere, Vec3(radius)}, center};
}

float Volume::Radius() const {
    // A capsule along axis 1 with half extents (0.5, 2, 0.5) reads axis 2 here and gets 0.5, which
    // leaves a half axis of 1.5. A sphere's equal extents leave 0.
    return IsBox() ? 0 : shape.halfExtents[(shape.axis + 1) % 3];
}

Vec3 Volume::HalfAxis() const {
    Vec3 half{0};
    half[shape.axis] = shape.halfExtents[shape.axis] - Radius();
    return rotation * half;
}

Bounds Volume::WorldBounds() const {
    Vec3 reach{0};
    if (IsBox()) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(axes[axis]) * shape.halfExtents[axis];
    } else {
        reach = glm::abs(HalfAxis()) + Radius();
    }
    return {center - reach, center + reach};
}

Vec3 Volume::ClosestCorePoint(Vec3 point) const {
    if (IsBox()) {
        const Vec3 local = glm::conjugate(rotation) * (point - center);
        // Moving the point by its correction, and not rebuilding it from the clamped place,
        // returns a point inside the box unchanged, so its offset is exactly 0.
        return point + rotation * (glm::clamp(local, -shape.halfExtents, shape.halfExtents) - local);
    }
    const Vec3 half = HalfAxis();
    // The floor keeps a sphere, whose half axis is 0, from dividing 0 by 0.
    const float share = glm::dot(point - center, half) / std::max(glm::dot(half, half), Tiny);
    return center + half * std::clamp(share, -1.0f, 1.0f);
}

Volume::Contact Volume::ContactWith(const Volume& round) const {
    const Vec3 half = round.HalfAxis();
    const auto offsetAt = [&](float share) {
        const Vec3 point = round.center + half * share;
        return point - ClosestCorePoint(point);
    };
    // The distance to a convex shape has one minimum along a line, so halving on its slope finds it.
    float share = 0;
    Vec3 offset = offsetAt(share);
    // Steps of 0.5, 0.25 and so on cannot carry the share past 1 or -1. A slope near 0 ends the
    // search early: at the minimum, for a sphere, or once the point lies inside the core.
    for (float step = 0.5f; step > 1e-4f; step /= 2) {
        const float slope = glm::dot(offset, half);
        if (std::abs(slope) < Tiny) break;
        share += slope < 0 ? step : -step;
        offset = offsetAt(share);
    }
    const float distance = glm::length(offset);
    return {distance - Radius() - round.Radius(), distance > 1e-4f ? offset / distance : Vec3(0)};
}

bool Volume::Overlaps(const Volume& other) const {
    if (IsBox() && other.IsBox()) return OverlapsBox(other);
    // ContactWith takes a round argument, so a box must be the side it is called on.
    return (other.IsBox() ? other.ContactWith(*this) : ContactWith(other)).gap <= 0;
}

bool Volume::OverlapsBox(const Volume& other) const {
    const glm::mat3 mine = glm::mat3_cast(rotation);
    const glm::mat3 theirs = glm::mat3_cast(other.rotation);
    const auto separates = [&](Vec3 axis) {
        const float reach = glm::dot(glm::abs(axis * mine), shape.halfExtents) +
                            glm::dot(glm::abs(axis * theirs), other.shape.halfExtents);
        return std::abs(glm::dot(other.center - center, axis)) > reach + Tiny;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(mine[i]) || separates(theirs[i])) return false;
        for (int j = 0; j < 3; ++j) {
            // Parallel edges give a product of about 0, and both sides of the comparison are then
            // about 0 too; Tiny keeps rounding from passing as a gap.
            if (separates(glm::cross(mine[i], theirs[j]))) return false;
        }
    }
    return true;
}

std::optional<Volume::RayHit> Volume::Intersect(const Ray& ray, float maxDistance) const {
    const std::optional<RayHit> hit = IsBox() ? IntersectBox(ray) : IntersectRound(ray);
    return hit && hit->distance <= maxDistance ? hit : std::nullopt;
}

std::optional<Volume::RayHit> Volume::IntersectBox(const Ray& ray) const {
    const Vec3 origin = glm::conjugate(rotation) * (ray.origin - center);
    const Vec3 direction = glm::conjugate(rotation) * ray.direction;
    float entry = -Infinity;
    float exit = Infinity;
    Vec3 normal{0};
    for (int axis = 0; axis < 3; ++axis) {
        const float half = shape.halfExtents[axis];
        if (std::abs(direction[axis]) < Tiny) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // The face that the ray meets first on this axis. From x = -5 along +x with a half extent
        // of 1, side is -1, near is (-1 + 5) / 1 = 4 and the exit is at 6.
        const float side = direction[axis] > 0 ? -1 : 1;
        const float near = (side * half - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * half - origin[axis]) / direction[axis]);
        if (near > entry) {
            entry = near;
            normal = Vec3(0);
            normal[axis] = side;
        }
    }
    if (entry < 0 || entry > exit) return std::nullopt;
    return RayHit{entry, rotation * normal};
}

std::optional<Volume::RayHit> Volume::IntersectRound(const Ray& ray) const {
    const float radius = Radius();
    if (glm::distance(ray.origin, ClosestCorePoint(ray.origin)) < radius) return std::nullopt;
    const Vec3 half = HalfAxis();
    const Vec3 offset = ray.origin - center;
    float distance = std::min(FirstAtRadius(offset - half, ray.direction, radius),
                              FirstAtRadius(offset + half, ray.direction, radius));

    const Vec3 axis = Math::Normalized(half);
    const auto across = [&](Vec3 vector) { return vector - axis * glm::dot(vector, axis); };
    // The flattened direction is not made 1 long again, so the result still counts distance along
    // the ray itself.
    const float side = FirstAtRadius(across(offset), across(ray.direction), radius);
    if (side < distance && std::abs(glm::dot(ray.At(side) - center, axis)) <= glm::length(half)) distance = side;

    if (distance == Infinity) return std::nullopt;
    const Vec3 point = ray.At(distance);
    return RayHit{distance, Math::Normalized(point - ClosestCorePoint(point))};
}
