/*
 * Runs a change of visibility, either as a tween from the subclass or at once, and ends both in
 * the same way.
 */
#include "ui/animators/GUIFadeAnimator.h"

void GUIFadeAnimator::SetVisible(bool isVisible, bool animated, Callback<> onCompletion) {
    // The subclass settles its state first, so the callback and the listeners already find it in
    // place.
    const auto finish = [this, isVisible, onCompletion] {
        OnArrived(isVisible);
        onCompletion();
        OnStateChanged(isVisible);
    };
    _tween.Kill();
    if (animated) {
        _tween = CreateTween(isVisible).OnComplete({this, finish});
    } else {
        ApplyInstantState(isVisible);
        finish();
    }
}
