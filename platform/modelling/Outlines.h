/// Point lists for `MeshBuilder`'s extrusions and tubes.
#pragma once

#include <vector>

#include "platform/math/Math.h"

namespace Outlines {

/// Degrees run anticlockwise from +x; both ends are included.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps = 8);
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int steps = 3);
/// One point is straight up.
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);
/// A right half, from bottom to top, completed by its mirror image.
std::vector<Vec2> Symmetric(const std::vector<Vec2>& rightHalf);
/// A smooth curve through the points, with `steps` pieces between each two.
std::vector<Vec3> Smooth(const std::vector<Vec3>& points, int steps = 4);
/// Straight runs with their corners rounded, as pipes are bent.
std::vector<Vec3> Bent(const std::vector<Vec3>& points, float radius, int steps = 3);

} // namespace Outlines
