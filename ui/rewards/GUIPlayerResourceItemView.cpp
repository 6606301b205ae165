/*
 * Shows a reward's amount and, when animated, lets events in the clip trigger the caller's
 * callbacks. Each callback is cleared as it is taken, so it runs at most once.
 */
#include "ui/rewards/GUIPlayerResourceItemView.h"

#include "platform/animation/Animator.h"
#include "platform/canvas/Label.h"

void GUIResourceItemViewAnimator::WhenCreated() {
    animator->Listen("OnShow", {this, &GUIResourceItemViewAnimator::OnShow});
    animator->Listen("OnHide", {this, &GUIResourceItemViewAnimator::OnHide});
}

void GUIResourceItemViewAnimator::Show(Callback<> onShow, Callback<> onHide) {
    // A reward that is replaced before it has flown would never reach its counter.
    OnShow();
    _onShow = std::move(onShow);
    _onHide = std::move(onHide);
    _isStarting = true;
    PlayNextFrame();
}

Routine GUIResourceItemViewAnimator::PlayNextFrame() {
    // `_isStarting` stays set over this wait, so `OnHide` ignores an earlier clip that ends in the
    // meantime; otherwise that ending would use up the new reward's `onHide`.
    co_await NextFrame();
    _isStarting = false;
    animator->SetTrigger("Reward");
}

void GUIResourceItemViewAnimator::OnShow() {
    std::exchange(_onShow, {})();
}

void GUIResourceItemViewAnimator::OnHide() {
    if (!_isStarting) std::exchange(_onHide, {})();
}

void GUIPlayerResourceItemView::Show(int value, bool animated, Callback<> onShow, Callback<> onHide) {
    valueText->SetNumber(value);
    if (!animated) return onShow();
    animator->Show(onShow, onHide);
}
