/*
 * Turns its object towards the camera after each frame's updates while active, and places the
 * plane at an offset chosen by posture.
 */
#include "ui/kit/CensoredPanel.h"

void CensoredPanel::SetActive(bool isActive) {
    _isActive = isActive;
    censoredObject->SetActive(isActive);
}

void CensoredPanel::AfterUpdates(float) {
    if (!_isActive) return;
    FaceCamera();
    censoredPlane->SetLocalPosition(_isSitting ? Vec3(0, verticalOffsetSitting, radiusSitting)
                                               : Vec3(0, verticalOffsetStanding, radiusStanding));
}

void CensoredPanel::FaceCamera() {
    const Vec3 toCamera = _cameraTransform->Position() - Node().Position();
    // A camera within 0.01 units gives no usable direction, so the last rotation stays.
    if (glm::dot(toCamera, toCamera) < 0.0001f) return;
    const Vec3 angles = Math::EulerAngles(Math::LookRotation(toCamera, pelvis->Up()));
    const float maxPitch = _isSitting ? maxPitchSitting : maxPitchStanding;
    // DeltaAngle turns a pitch of 350 into -10 before the clamp; unwrapped, it would be cut to
    // +maxPitch.
    Node().SetEulerAngles({std::clamp(Math::DeltaAngle(0, angles.x), -maxPitch, maxPitch), angles.y, 0});
}
