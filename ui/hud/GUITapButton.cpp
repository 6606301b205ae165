/*
 * Scales a button to targetScale on a press and back on release. With isPlayReleaseOnPointerUp the
 * way back waits for the pointer to lift; otherwise it starts when the press tween completes.
 */
#include "ui/hud/GUITapButton.h"

#include "platform/tweens/Tweens.h"

void GUITapButtonAnimator::WhenCreated() {
    // Read once at creation, so an interrupted tap cannot change the scale to return to.
    _defaultScale = targetTransform->LocalScale();
}

void GUITapButtonAnimator::PlayTap(Callback<> onComplete) {
    ScaleTo(targetScale, std::move(onComplete));
}

void GUITapButtonAnimator::PlayRelease(Callback<> onComplete) {
    ScaleTo(_defaultScale, std::move(onComplete));
}

void GUITapButtonAnimator::ScaleTo(Vec3 scale, Callback<> onComplete) {
    // Otherwise two tweens would drive the same scale.
    _tween.Kill();
    _tween = Tweens::Scale(*targetTransform, scale, animationDuration).SetEase(animationEase).OnComplete(onComplete);
}

void GUITapButton::OnPointerDown(const PointerEvent&) {
    if (isPlayReleaseOnPointerUp) return animator->PlayTap();
    animator->PlayTap({this, [this] { animator->PlayRelease(); }});
}

void GUITapButton::OnPointerUp(const PointerEvent&) {
    if (isPlayReleaseOnPointerUp) animator->PlayRelease();
}
