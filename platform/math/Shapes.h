/// Rays, rectangles and boxes.
#pragma once

#include "platform/math/Math.h"

// `direction` is not normalised here, so `At` counts distance in lengths of `direction`: metres
// only when it is a unit vector.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// From its bottom left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        // The left and bottom edges belong to the rectangle and the others do not, so neighbours
        // never both claim a point on their shared edge. Without width or height it contains
        // nothing.
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// Only when they share some area: touching edges do not count.
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    // `min` must not exceed `max` on any axis, since clamping in `ClosestPoint` relies on it;
    // `Around` therefore needs a size that is not negative.
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    // Clamping leaves a point unchanged only when it is inside or on a face.
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }

    bool Intersects(const Bounds& other) const {
        // Boxes that merely touch do intersect, unlike rectangles in `Rect::Overlaps`.
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};
