/*
 * Sets the hand's alpha and fires the trigger of a gesture, and tells from the alpha whether the
 * hand is visible.
 */
#include "ui/animators/GUITutorialHand.h"

#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"

bool GUITutorialHand::IsVisible() const {
    return canvasGroup->Alpha() > 0;
}

void GUITutorialHand::Play(const char* trigger, float alpha) {
    canvasGroup->SetAlpha(alpha);
    animator->SetTrigger(trigger);
}
