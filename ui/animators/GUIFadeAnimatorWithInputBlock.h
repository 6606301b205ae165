/// A fade whose group takes touches from the end of a show to the end of a hide.
#pragma once

#include "ui/animators/GUIFadeAlphaAnimator.h"

class MobilePlayerInputHandler;

class GUIFadeAnimatorWithInputBlock final : public GUIFadeAlphaAnimator {
public:
    /// When set, its controls are let go at the end of a hide.
    Ref<MobilePlayerInputHandler> inputHandler;

private:
    void OnArrived(bool isVisible) override;
};
