/*
 * Fills the ring at once or by a linear tween, killing the running tween first so that it can't
 * overwrite the new value.
 */
#include "ui/level/GUIProgressCircle.h"

#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"

void GUIProgressCircle::SetProgress(float progress) {
    _fillTweener.Kill();
    progressImage->SetFillAmount(progress);
}

void GUIProgressCircle::AnimateProgress(float target, Callback<> onComplete) {
    _fillTweener.Kill();
    RunCompletion();
    _onComplete = std::move(onComplete);
    _fillTweener = CanvasTweens::Fill(*progressImage, target, fillDuration)
                       .SetEase(Ease::Linear)
                       .OnComplete({this, &GUIProgressCircle::RunCompletion});
}

void GUIProgressCircle::RunCompletion() {
    // Emptied before the call, so a completion runs only once even if it starts another animation.
    std::exchange(_onComplete, {})();
}
