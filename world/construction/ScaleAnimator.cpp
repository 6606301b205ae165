/*
 * Kills the running tween first, so a repeated call replaces it.
 */
#include "world/construction/ScaleAnimator.h"

#include "platform/tweens/Tweens.h"

void ScaleAnimator::Play(Callback<> onComplete) {
    _tween.Kill();
    _tween = Tweens::Scale(Node(), targetScale, duration).SetEase(ease).OnComplete(onComplete);
}
