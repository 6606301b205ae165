/*
 * Supplies the two ways in which the base class changes visibility, a tween of the group's alpha
 * to 1 or 0 and a direct set of the same values.
 */
#include "ui/animators/GUIFadeAlphaAnimator.h"

#include "foundation/config/views/FadeAlphaAnimationConfig.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasTweens.h"

Tween GUIFadeAlphaAnimator::CreateTween(bool isVisible) {
    return CanvasTweens::Fade(*canvasGroup, isVisible ? 1 : 0, config->duration).SetEase(config->ease);
}

void GUIFadeAlphaAnimator::ApplyInstantState(bool isVisible) {
    canvasGroup->SetAlpha(isVisible ? 1 : 0);
}
