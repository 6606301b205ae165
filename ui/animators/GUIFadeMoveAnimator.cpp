/*
 * Adds a change of scale to the slide of the base class, applied to the object's own rectangle.
 */
#include "ui/animators/GUIFadeMoveAnimator.h"

#include "foundation/config/views/FadeMoveAnimationConfig.h"
#include "platform/canvas/RectTransform.h"
#include "platform/tweens/Tweens.h"

RectTransform& GUIFadeMoveAnimator::Moved() const {
    return Node().Get<RectTransform>();
}

Tween GUIFadeMoveAnimator::CreateTween(bool isVisible) {
    const Vec3 scale = isVisible ? initScale : initScale * config->invisibleScale;
    // `Join` starts the scaling together with the slide, and both use the same duration and ease,
    // so they end together. The base class receives the sequence as one tween and can kill both at
    // once.
    return Tweens::NewSequence(this)
        .Append(GUIFadeSlideAnimator::CreateTween(isVisible))
        .Join(Tweens::Scale(Node(), scale, config->duration).SetEase(config->ease));
}

void GUIFadeMoveAnimator::ApplyInstantState(bool isVisible) {
    GUIFadeSlideAnimator::ApplyInstantState(isVisible);
    Node().SetLocalScale(isVisible ? initScale : Vec3(config->invisibleScale));
}
