/// Where a marker goes on the screen, and how large it is. Screen points have their depth in z.
#pragma once

#include "platform/math/Shapes.h"

class Camera;

namespace OffScreenControllerCore {

struct EdgePlacement {
    Vec2 position;
    /// Degrees anticlockwise from the right.
    float angle;
};

Vec3 GetScreenPosition(const Camera& camera, Vec3 worldPosition);
bool IsTargetVisible(Vec3 screenPosition);
float CalculateScale(Vec3 worldPosition, const Camera& camera, float minScale, float maxScale);
/// The point of `bounds` that lies from the centre towards the target. One dead behind is shown at the bottom.
EdgePlacement GetOffScreenIndicatorPositionAndAngle(Vec3 screenPosition, Vec2 screenCentre, Rect bounds);

} // namespace OffScreenControllerCore
