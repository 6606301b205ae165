/// Slides a rectangle out of the mask that it lies in.
#pragma once

#include "ui/animators/GUIFadeAnimator.h"

class RectTransform;
struct FadeMoveAnimationConfig;

enum class MoveDirection { Left, Right, Up, Down };

/// What the two sliding animators share. The shown place is where the rectangle is at `OnStart`.
class GUIFadeSlideAnimator : public GUIFadeAnimator {
public:
    const FadeMoveAnimationConfig* config = nullptr;
    MoveDirection moveDirection = MoveDirection::Left;
    float distance = 100;

    void OnStart() override;

protected:
    virtual RectTransform& Moved() const = 0;
    Tween CreateTween(bool isVisible) override;
    void ApplyInstantState(bool isVisible) override;

private:
    Vec2 PositionFor(bool isVisible) const;

    Vec2 _shownPosition{0};
};

class GUIFadeMaskMoveAnimator final : public GUIFadeSlideAnimator {
public:
    Required<RectTransform> content{"content"};

private:
    RectTransform& Moved() const override { return *content; }
};
