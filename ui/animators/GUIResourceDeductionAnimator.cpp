/*
 * Starts the move clip and runs the caller's callback when the animator reports `OnMoveComplete`.
 */
#include "ui/animators/GUIResourceDeductionAnimator.h"

#include "platform/animation/Animator.h"

void GUIResourceDeductionAnimator::WhenCreated() {
    animator->Listen("OnMoveComplete", {this, &GUIResourceDeductionAnimator::OnMoveComplete});
}

void GUIResourceDeductionAnimator::PlayMove(Callback<> onMoveComplete) {
    // One callback is kept at a time, so a second call before the clip has ended replaces the
    // first one's.
    _onMoveComplete = std::move(onMoveComplete);
    animator->SetTrigger(MoveTrigger);
}

void GUIResourceDeductionAnimator::OnMoveComplete() {
    // The field is emptied before the call, so a callback that starts another move does not have
    // its new callback wiped.
    std::exchange(_onMoveComplete, {})();
}
