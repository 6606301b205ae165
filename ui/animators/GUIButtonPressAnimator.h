/// Shrinks the button on its object while it is pressed.
#pragma once

#include "platform/canvas/Pointers.h"
#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"

class GUIButtonPressAnimator final : public Component, public IPointerHandler {
public:
    /// Its own object when empty.
    Ref<SceneObject> targetTransform;
    float targetScale = 0.9f;
    float animationDuration = 0.12f;
    Ease animationEase = Ease::OutQuad;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool AcceptsPress() const override;

private:
    void ScaleTo(float scale);

    Tween _current;
};
