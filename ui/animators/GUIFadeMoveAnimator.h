/// Slides its own rectangle away, shrinking it as it goes.
#pragma once

#include "ui/animators/GUIFadeMaskMoveAnimator.h"

class GUIFadeMoveAnimator final : public GUIFadeSlideAnimator {
public:
    Vec3 initScale{1};

private:
    RectTransform& Moved() const override;
    Tween CreateTween(bool isVisible) override;
    void ApplyInstantState(bool isVisible) override;
};
