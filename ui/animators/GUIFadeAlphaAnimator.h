/// Fades a canvas group in and out.
#pragma once

#include "ui/animators/GUIFadeAnimator.h"

class CanvasGroup;
struct FadeAlphaAnimationConfig;

class GUIFadeAlphaAnimator : public GUIFadeAnimator {
public:
    // Has to be set before the first animated change, which reads the duration and ease from it.
    // An instant change does not use it.
    const FadeAlphaAnimationConfig* config = nullptr;
    Required<CanvasGroup> canvasGroup{"canvasGroup"};

private:
    Tween CreateTween(bool isVisible) override;
    void ApplyInstantState(bool isVisible) override;
};
