/*
 * Scales the target down on a press that the button accepts and back to 1 on release.
 */
#include "ui/animators/GUIButtonPressAnimator.h"

#include "platform/canvas/Button.h"
#include "platform/tweens/Tweens.h"

bool GUIButtonPressAnimator::AcceptsPress() const {
    return Node().Get<Button>().AcceptsPress();
}

void GUIButtonPressAnimator::OnPointerDown(const PointerEvent&) {
    if (AcceptsPress()) ScaleTo(targetScale);
}

// Does not ask whether the button accepts presses, so one that is disabled while held still
// returns to full size.
void GUIButtonPressAnimator::OnPointerUp(const PointerEvent&) {
    ScaleTo(1);
}

void GUIButtonPressAnimator::ScaleTo(float scale) {
    // Two tweens on the same scale would work against each other, so the running one goes first.
    _current.Kill();
    _current =
        Tweens::Scale(targetTransform ? *targetTransform : Node(), scale, animationDuration).SetEase(animationEase);
}
