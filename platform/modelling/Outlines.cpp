/*
 * Builds point lists from plain arithmetic and keeps no state. `RoundedRectangle` strings four
 * calls of `Arc` together, while `Smooth` and `Bent` turn a sparse path into a denser one that
 * keeps its end points. Those two hand back a path of fewer than three points as it came. Step
 * counts are divisors, so they must be at least 1.
 */
#include "platform/modelling/Outlines.h"

namespace Outlines {

std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * step / steps);
        points.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int steps) {
    std::vector<Vec2> points;
    float degrees = 0;
    // Anticlockwise by quadrant, to match `degrees`: the corner at (1, 1) takes 0 to 90, (-1, 1)
    // takes 90 to 180. Three steps give 4 points a corner, 16 in all.
    for (Vec2 sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        for (Vec2 point : Arc(sign * (size / 2.0f - radius), radius, degrees, degrees + 90, steps)) {
            points.push_back(point);
        }
        degrees += 90;
    }
    return points;
}

std::vector<Vec2> Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = Math::Pi * i / points;
        corners.push_back(Vec2(-std::sin(angle), std::cos(angle)) * (i % 2 ? innerRadius : outerRadius));
    }
    return corners;
}

std::vector<Vec2> Symmetric(const std::vector<Vec2>& rightHalf) {
    std::vector<Vec2> points = rightHalf;
    // Backwards, so the outline runs on down the left side. Points on the axis are not doubled:
    // (0, 0), (1, 0), (1, 2), (0, 2) gains only (-1, 2) and (-1, 0).
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
        if (point->x != 0) points.emplace_back(-point->x, point->y);
    }
    return points;
}

std::vector<Vec3> Smooth(const std::vector<Vec3>& points, int steps) {
    if (points.size() < 3) return points;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int step = 0; step < steps; ++step) {
            // Stops short of 1, because the next piece starts on that point; the very last one is
            // added after the loop.
            const float t = static_cast<float>(step) / steps;
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

std::vector<Vec3> Bent(const std::vector<Vec3>& points, float radius, int steps) {
    if (points.size() < 3) return points;
    std::vector<Vec3> path{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Vec3 corner = points[i];
        const auto towards = [&](Vec3 other) {
            // Under half of a run, so the bends at its two ends cannot overlap.
            return Math::MoveTowards(corner, other, std::min(radius, glm::distance(corner, other) * 0.49f));
        };
        const Vec3 entry = towards(points[i - 1]), exit = towards(points[i + 1]);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            path.push_back(glm::mix(glm::mix(entry, corner, t), glm::mix(corner, exit, t), t));
        }
    }
    path.push_back(points.back());
    return path;
}

} // namespace Outlines
