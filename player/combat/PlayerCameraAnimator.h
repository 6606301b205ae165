/// Lets the camera fall when the player is defeated, and rise again.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class Animator;
class FirstPersonController;

class PlayerCameraAnimator final : public Component {
public:
    Required<FirstPersonController> player{"player"};
    /// With the triggers "Defeat" and "Recover". It is off between the two.
    Required<Animator> cameraAnimator{"cameraAnimator"};

    void PlayDefeatAnimation(Callback<> onComplete);
    void PlayRecoverAnimation(Callback<> onComplete);
    /// Puts the camera back at once.
    void StopAnimator();

    // The clips' events.
    void OnDefeatAnimationCompleted() { _onDefeated(); }
    void OnRecover();

private:
    void WhenCreated() override;

    Vec3 _startPosition{0};
    Quat _startRotation{1, 0, 0, 0};
    Callback<> _onDefeated;
    Callback<> _onRecovered;
};
