/*
 * Plays one named clip at a time for its caller; a new `Play` replaces the callback still waiting.
 */
#include "player/devices/DiscDeviceAnimator.h"

#include "platform/animation/Animator.h"

void DiscDeviceAnimator::WhenCreated() {
    animator->Listen("OnAnimationComplete", {this, &DiscDeviceAnimator::OnAnimationComplete});
}

void DiscDeviceAnimator::Play(std::string_view state, Callback<> onComplete) {
    _onComplete = std::move(onComplete);
    animator->Play(state);
}
