/// The stage on which the mini-games are placed, and the mount from which the game's camera looks at it.
#pragma once

#include "platform/scene/Component.h"

class Camera;

class RehabilitationGameContainer final : public Component {
public:
    static constexpr float MinAspect = 4.0f / 3;
    static constexpr float MaxAspect = 7.0f / 3;

    Required<SceneObject> cameraTransform{"cameraTransform"};
    Required<SceneObject> gameContainer{"gameContainer"};
    /// The mount's local z at `MinAspect` and at `MaxAspect`: a wider screen comes nearer.
    float cameraZMin = 4.15f;
    float cameraZMax = 3.6f;

    SceneObject& CameraTransform() const { return *cameraTransform; }
    SceneObject& GameContainer() const { return *gameContainer; }
    void AdjustCameraByAspect(const Camera& camera);
    void ApplyAspect(float aspect);
};
