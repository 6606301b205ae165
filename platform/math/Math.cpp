/*
 * Steps, wraps and measures angles, and builds rotations on top of GLM. Callers deal in degrees,
 * and radians occur only within a function. Vectors too short to have a direction come out of
 * `Normalized` as exactly zero, which the makers of rotations test for and answer with the
 * identity. `Angle` supplies the size of the turn to `SignedAngle`, `FromToRotation` and
 * `RotateTowards`.
 */
#include "platform/math/Math.h"

#include <limits>

namespace {

constexpr float Tiny = 1e-5f;

// Expects a unit vector. Close to the vertical the cross product with `Up` would vanish, so
// `Forward` takes its place.
Vec3 AnyPerpendicular(Vec3 direction) {
    return glm::normalize(glm::cross(std::abs(direction.y) < 0.99f ? Math::Up : Math::Forward, direction));
}

} // namespace

float Math::InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float Math::MoveTowards(float from, float to, float maxStep) {
    // Gives `to` itself once in reach, so repeated steps land on it exactly.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 Math::MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Math::Repeat(float value, float length) {
    // Rounding down carries negative values up into the range: -30 with a length of 360 gives -30
    // + 360 = 330.
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to `length` itself, and a zero length gives NaN; both end
    // as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float Math::DeltaAngle(float from, float to) {
    // From 10 to 350 the wrapped turn is 340, which becomes -20. Exact opposites give 180.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

int Math::RoundToInt(float value) {
    return static_cast<int>(std::lrint(value));
}

bool Math::Approximately(float a, float b) {
    // The tolerance is relative, so it all but vanishes near zero: 0 and 1e-10 do not count as
    // equal.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

Vec3 Math::Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3(0);
}

Vec2 Math::Normalized(Vec2 vector) {
    return Vec2(Normalized(Vec3(vector, 0)));
}

float Math::Angle(Vec3 a, Vec3 b) {
    // Both arguments grow with the lengths of `a` and `b`, so these need not be unit vectors.
    // Unlike an arc cosine, this stays precise near 0 and 180.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

float Math::Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter
    // turn, at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float Math::SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

float Math::YawOf(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Quat Math::Euler(Vec3 degrees) {
    const Vec3 half = degrees * (Pi / 360);
    const Vec3 c = glm::cos(half);
    const Vec3 s = glm::sin(half);
    // The product of the turns about y, x and z, multiplied out, with w first.
    return {c.y * c.x * c.z + s.y * s.x * s.z, c.y * s.x * c.z + s.y * c.x * s.z, s.y * c.x * c.z - c.y * s.x * s.z,
            c.y * c.x * s.z - s.y * s.x * c.z};
}

Vec3 Math::EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The cosine of the pitch, never negative, so the pitch stays within -90..90 until it is
    // wrapped: -30 comes back as 330.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
    if (level > 1e-3f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {
        // Looking straight up or down, yaw and roll are one turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    const Vec3 degrees = glm::degrees(radians);
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat Math::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat(1, 0, 0, 0) : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Math::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) x = AnyPerpendicular(z);
    // The columns are where x, y and z end up. The y column is worked out afresh, so `up` is only
    // a hint and need not be square to `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat Math::FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 start = Normalized(from);
    const Vec3 end = Normalized(to);
    if (start == Vec3(0) || end == Vec3(0)) return {1, 0, 0, 0};
    const Vec3 axis = glm::cross(start, end);
    // Opposite directions have no cross product to turn about, so any perpendicular serves for the
    // half turn.
    return AngleAxis(Angle(start, end), glm::length(axis) > Tiny ? axis : AnyPerpendicular(start));
}

Quat Math::Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat Math::RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // `glm::slerp` takes the shorter way round, which is the one `Angle` measures, so this share
    // of it is `maxDegrees`.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Math::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes applies the scale first, then the rotation, then the position.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
