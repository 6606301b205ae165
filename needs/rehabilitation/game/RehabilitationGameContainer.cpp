/*
 * Slides the camera mount along its local z by the screen's aspect: with the default distances,
 * 16:9 gives about 3.91.
 */
#include "needs/rehabilitation/game/RehabilitationGameContainer.h"

#include "platform/rendering/Camera.h"

void RehabilitationGameContainer::AdjustCameraByAspect(const Camera& camera) {
    ApplyAspect(camera.Aspect());
}

void RehabilitationGameContainer::ApplyAspect(float aspect) {
    Vec3 position = cameraTransform->LocalPosition();
    position.z = Math::Lerp(cameraZMin, cameraZMax, Math::InverseLerp(MinAspect, MaxAspect, aspect));
    cameraTransform->SetLocalPosition(position);
}
