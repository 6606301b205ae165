/*
 * Slides a rectangle between its shown place and a point `distance` away from it. `OnStart` has to
 * run first, while the rectangle is still in its shown place, because both kinds of change work
 * from the position it records.
 */
#include "ui/animators/GUIFadeMaskMoveAnimator.h"

#include "foundation/config/views/FadeMoveAnimationConfig.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/RectTransform.h"

void GUIFadeSlideAnimator::OnStart() {
    _shownPosition = Moved().AnchoredPosition();
}

Tween GUIFadeSlideAnimator::CreateTween(bool isVisible) {
    return CanvasTweens::AnchoredMove(Moved(), PositionFor(isVisible), config->duration).SetEase(config->ease);
}

void GUIFadeSlideAnimator::ApplyInstantState(bool isVisible) {
    Moved().SetAnchoredPosition(PositionFor(isVisible));
}

// Hidden places are measured from the recorded position and not from the current one, so repeated
// hides do not drift. From (20, 0) with a distance of 100, `Left` gives (-80, 0) and `Up` gives
// (20, 100).
Vec2 GUIFadeSlideAnimator::PositionFor(bool isVisible) const {
    if (isVisible) return _shownPosition;
    switch (moveDirection) {
        case MoveDirection::Left: return _shownPosition - Vec2(distance, 0);
        case MoveDirection::Right: return _shownPosition + Vec2(distance, 0);
        case MoveDirection::Up: return _shownPosition + Vec2(0, distance);
        case MoveDirection::Down: return _shownPosition - Vec2(0, distance);
    }
    return _shownPosition;
}
