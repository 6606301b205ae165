/*
 * Passes one show or hide to a list of fading parts and turns their separate reports into a single
 * one.
 */
#include "player/dialogues/GUIDialogueOptionAnimator.h"

#include "platform/core/Lists.h"
#include "ui/animators/GUIFadeAnimator.h"

void GUIDialogueOptionAnimator::OnStart() {
    for (GUIFadeAnimator* part : animators) part->OnStart();
}

void GUIDialogueOptionAnimator::SetVisible(bool visible, bool animate, Callback<> onComplete) {
    _onComplete = std::move(onComplete);
    // Reset before the parts start, so that one reporting at once is counted.
    _completedAnimationsCount = 0;
    for (GUIFadeAnimator* part : animators) {
        part->SetVisible(visible, animate, {this, &GUIDialogueOptionAnimator::OnAnimationCompleted});
    }
}

void GUIDialogueOptionAnimator::SetVisibility(bool visible, bool animate) {
    SetVisible(visible, animate, {});
}

void GUIDialogueOptionAnimator::OnAnimationCompleted() {
    // With three parts, the first two reports end here and the third goes on.
    if (++_completedAnimationsCount < Count(animators)) return;
    _completedAnimationsCount = 0;
    _onComplete();
}
