/*
 * Turns the animator's named events into one-time callbacks. Each play method stores its callback
 * and sets a trigger; the event sent by the clip then leads to the handler that runs the callback.
 * The strings must match the triggers and events set up in the animator.
 */
#include "ui/taskcard/GUITaskPanelAnimator.h"

#include "platform/animation/Animator.h"

void GUITaskPanelAnimator::WhenCreated() {
    animator->Listen("OnShowComplete", {this, &GUITaskPanelAnimator::OnShowComplete});
    animator->Listen("OnHideComplete", {this, &GUITaskPanelAnimator::OnHideComplete});
    animator->Listen("OnDoneComplete", {this, &GUITaskPanelAnimator::OnDoneComplete});
}

void GUITaskPanelAnimator::PlayShow(Callback<> onComplete) {
    // Stored before the trigger is set, so the event cannot arrive ahead of it.
    _onShowComplete = std::move(onComplete);
    animator->SetTrigger("ShowTrigger");
}

void GUITaskPanelAnimator::PlayHide(Callback<> onComplete) {
    _onHideComplete = std::move(onComplete);
    animator->SetTrigger("HideTrigger");
}

void GUITaskPanelAnimator::PlayComplete(Callback<> onComplete) {
    _onDoneComplete = std::move(onComplete);
    animator->SetTrigger("DoneTrigger");
}

void GUITaskPanelAnimator::OnShowComplete() {
    // Emptied before it runs: the callback may start the same clip again, and its new callback
    // must survive.
    std::exchange(_onShowComplete, {})();
}

void GUITaskPanelAnimator::OnHideComplete() {
    std::exchange(_onHideComplete, {})();
}

void GUITaskPanelAnimator::OnDoneComplete() {
    std::exchange(_onDoneComplete, {})();
}
