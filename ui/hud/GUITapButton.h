/// The base of the display's buttons: it shrinks while it is pressed.
#pragma once

#include "platform/canvas/Pointers.h"
#include "platform/canvas/RectTransform.h"
#include "platform/tweens/Tween.h"

class GUITapButtonAnimator final : public Component {
public:
    Vec3 targetScale{0.93f};
    float animationDuration = 0.15f;
    Ease animationEase = Ease::OutBack;
    Required<SceneObject> targetTransform{"targetTransform"};

    void PlayTap(Callback<> onComplete = {});
    void PlayRelease(Callback<> onComplete = {});

private:
    void WhenCreated() override;
    void ScaleTo(Vec3 scale, Callback<> onComplete);

    Tween _tween;
    Vec3 _defaultScale{1};
};

class GUITapButton : public RectComponent, public IPointerHandler {
public:
    Required<GUITapButtonAnimator> animator{"animator"};
    /// Otherwise it springs back as soon as it has shrunk.
    bool isPlayReleaseOnPointerUp = true;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};
