/*
 * Shows a line in one of two bubbles and closes it again, a small one by a timer and a big one
 * when Hide is called. The view remembers the size it showed last, so that Hide closes the right
 * bubble, while the animator component switches the bubbles' nodes and sets their triggers.
 */
#include "ui/markers/GUIDialogueOnScreenView.h"

#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Label.h"
#include "platform/tweens/Tweens.h"
#include "player/dialogues/DialogueData.h"

void GUIDialogueOnScreenViewAnimator::Show(bool isSmall) {
    smallAnimator->Node().SetActive(isSmall);
    bigAnimator->Node().SetActive(!isSmall);
    (isSmall ? smallAnimator : bigAnimator)->SetTrigger("Show");
}

void GUIDialogueOnScreenViewAnimator::Close(bool isSmall) {
    Animator& bubble = *(isSmall ? smallAnimator : bigAnimator);
    // A bubble that has closed by itself would flash up again.
    if (!bubble.IsInState("Close")) bubble.SetTrigger("Close");
}

void GUIDialogueOnScreenView::ShowDialogue(const DialogueData& data, bool showSmall, Callback<> completion) {
    _completion = std::move(completion);
    _isSmall = showSmall;
    (showSmall ? smallDialogueLocalize : bigDialogueLocalize)->SetText(data.GetReplica());
    animator->Show(showSmall);
    if (!showSmall) return;
    // The timer of an earlier small bubble would otherwise close this one before its full time.
    _currentTimer.Kill();
    _currentTimer = Tweens::DelayedCall(timeToShow, {this, &GUIDialogueOnScreenView::OnTimeIsUp}).InRealTime();
}

void GUIDialogueOnScreenView::OnTimeIsUp() {
    animator->Close(true);
    _completion();
}

void GUIDialogueOnScreenView::Hide() {
    animator->Close(_isSmall);
}

void GUIDialogueOnScreenView::SetIsInFrontOfCamera(bool isInFront) {
    canvasGroup->SetAlpha(isInFront ? 1 : 0);
}
