/// Components for trying out camera effects in a development scene.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

enum class ShakeRandomnessMode;

class CameraShake final : public Component {
public:
    /// About the local origin, not the object's place, and for 0.15 s longer than asked.
    Routine Shake(float duration, float magnitude);
};

/// Shows one child at a time, with a jolt: E for the next and Q for the previous.
class ExplosionSwitch : public Component {
public:
    Required<CameraShake> cameraShake{"cameraShake"};
    int selectedExplosion = 0;

protected:
    void Select(int step);

private:
    void EachFrame(float deltaTime) override;
};

/// The same, forwards only, on a touch.
class ExplosionSwitchAndroid final : public ExplosionSwitch {
private:
    void EachFrame(float deltaTime) override;
};

namespace Common {

/// Shakes the camera on its own object.
class CameraShaker final : public Component {
public:
    float duration = 0.5f;
    float strength = 3;
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
    ShakeRandomnessMode randomnessMode{};

    void Shake();
};

/// Moves its object as the followed one moves.
class CameraFollow final : public Component {
public:
    Required<SceneObject> followAt{"followAt"};

private:
    void WhenStarted() override;
    void EachFrame(float deltaTime) override;

    Vec3 _startPosition{0};
    Vec3 _initCameraPosition{0};
};

} // namespace Common
