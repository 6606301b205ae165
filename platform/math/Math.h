/// Vectors and rotations. Space is left-handed: x right, y up, z forward, in metres; angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Math {

constexpr float Pi = 3.14159265358979f;
constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Forward{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
/// `t` is clamped to 0..1; `glm::mix` is the unclamped form.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
/// Clamped to 0..1; 0 when the ends are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// The shortest turn, in -180..180.
float DeltaAngle(float from, float to);
/// Halves go to the even neighbour.
int RoundToInt(float value);
bool Approximately(float a, float b);

/// Zero for a zero vector.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
/// Unsigned, 0..180.
float Angle(Vec3 a, Vec3 b);
float Angle(Quat a, Quat b);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Clockwise from above, 0 along z.
float YawOf(Vec3 direction);

/// Applies z, then x, then y. Positive x pitches down; positive y turns right.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}
/// Each in 0..360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// No rotation for a zero direction.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
Quat FromToRotation(Vec3 from, Vec3 to);
/// `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Math
