/*
 * Keeps no state: a world point is projected first, and that screen point then tells whether the
 * target is in view or where on the edge its arrow goes.
 */
#include "ui/markers/OffScreenControllerCore.h"

#include "platform/application/Application.h"
#include "platform/rendering/Camera.h"

namespace OffScreenControllerCore {

Vec3 GetScreenPosition(const Camera& camera, Vec3 worldPosition) {
    return camera.WorldToScreenPoint(worldPosition);
}

bool IsTargetVisible(Vec3 screenPosition) {
    // Depth counts too, since a point behind the camera can still project inside the rectangle.
    return screenPosition.z > 0 && screenPosition.x > 0 && screenPosition.x < Screen::Width() && screenPosition.y > 0 &&
           screenPosition.y < Screen::Height();
}

float CalculateScale(Vec3 worldPosition, const Camera& camera, float minScale, float maxScale) {
    const float distance = glm::distance(worldPosition, camera.Node().Position());
    // Distance 5 and tangent 0.5 give 0.4 before clamping; distance 0 gives infinity, which
    // becomes `maxScale`.
    return std::clamp(1 / (distance * camera.HalfViewTangent()), minScale, maxScale);
}

EdgePlacement GetOffScreenIndicatorPositionAndAngle(Vec3 screenPosition, Vec2 screenCentre, Rect bounds) {
    // Points behind the camera project mirrored, so their direction is turned round.
    Vec2 direction = (Vec2(screenPosition) - screenCentre) * (screenPosition.z < 0 ? -1.0f : 1.0f);
    if (direction == Vec2(0) || !std::isfinite(direction.x + direction.y)) direction = {0, -1};

    const bool isOnSide = std::abs(direction.x) / bounds.Max().x > std::abs(direction.y) / bounds.Max().y;
    const int axis = isOnSide ? 0 : 1;
    const float edge = direction[axis] > 0 ? bounds.Max()[axis] : bounds.Min()[axis];
    // With centre (500, 250), bounds from (100, 100) to (900, 400) and direction (1000, 100), the
    // right edge is chosen, the factor is 0.4 and the position is (900, 290).
    return {screenCentre + direction * ((edge - screenCentre[axis]) / direction[axis]),
            glm::degrees(std::atan2(direction.y, direction.x))};
}

} // namespace OffScreenControllerCore
