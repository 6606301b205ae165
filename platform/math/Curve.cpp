/*
 * Evaluates a cubic Hermite curve: `Evaluate` finds the segment around the time and blends its two
 * values, bending the blend by the slopes that `SlopeAt` takes from the neighbouring keys.
 */
#include "platform/math/Curve.h"

namespace {

// Level at a peak or a trough, so that the curve never overshoots its keys.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t index) {
    // An end key stands in for its missing neighbour, which gives it the slope of its one segment.
    const Vec2 before = keys[index == 0 ? 0 : index - 1];
    const Vec2 after = keys[std::min(index + 1, keys.size() - 1)];
    const float rise = keys[index].y - before.y;
    const float nextRise = after.y - keys[index].y;
    const bool isInner = index > 0 && index + 1 < keys.size();
    if ((isInner && rise * nextRise <= 0) || after.x == before.x) return 0;
    return (after.y - before.y) / (after.x - before.x);
}

} // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // The time now lies strictly between the end keys, so the search stops inside the list and
    // `width` is above 0.
    std::size_t next = 1;
    while (keys[next].x < time) ++next;
    const Vec2 from = keys[next - 1];
    const Vec2 to = keys[next];
    const float width = to.x - from.x;
    const float t = (time - from.x) / width;
    const float u = 1 - t;
    return glm::mix(from.y, to.y, t * t * (3 - 2 * t)) +
           width * t * u * (SlopeAt(keys, next - 1) * u - SlopeAt(keys, next) * t);
}
