/// Keeps a screen between the camera and a prisoner who is in the shower or on the toilet.
#pragma once

#include "platform/scene/Component.h"

class CensoredPanel final : public Component {
public:
    Required<SceneObject> pelvis{"pelvis"};
    Required<SceneObject> censoredPlane{"censoredPlane"};
    Required<SceneObject> censoredObject{"censoredObject"};
    float radiusStanding = 0.35f, radiusSitting = 0.08f;
    float verticalOffsetStanding = 0, verticalOffsetSitting = 0.25f;
    float maxPitchStanding = 25, maxPitchSitting = 80;

    void Init(SceneObject& cameraTransform) { _cameraTransform = cameraTransform; }
    void SetActive(bool isActive);
    void SetSitting(bool isSitting) { _isSitting = isSitting; }

private:
    void AfterUpdates(float deltaTime) override;
    void FaceCamera();

    Ref<SceneObject> _cameraTransform;
    bool _isActive = false;
    bool _isSitting = false;
};
