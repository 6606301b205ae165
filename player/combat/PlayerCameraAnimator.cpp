/*
 * Plays the defeat and recovery clips on the camera's node and passes their end events on to the
 * caller's callbacks. The pose taken at creation is what `StopAnimator` returns to.
 */
#include "player/combat/PlayerCameraAnimator.h"

#include "platform/animation/Animator.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/tweens/Tweens.h"

namespace {

constexpr float LevellingSeconds = 0.6f;

} // namespace

void PlayerCameraAnimator::WhenCreated() {
    _startPosition = Node().LocalPosition();
    _startRotation = Node().LocalRotation();
    cameraAnimator->Listen("OnDefeatAnimationCompleted", {this, &PlayerCameraAnimator::OnDefeatAnimationCompleted});
    cameraAnimator->Listen("OnRecover", {this, &PlayerCameraAnimator::OnRecover});
}

void PlayerCameraAnimator::PlayDefeatAnimation(Callback<> onComplete) {
    _onDefeated = std::move(onComplete);
    cameraAnimator->SetEnabled(true);
    cameraAnimator->SetTrigger("Defeat");
    // The pivot is levelled by a tween while the clip plays; the controller's own pitch is set to
    // 0 at the end to agree with it.
    Tweens::LocalRotate(*player->cameraPivot, Quat(1, 0, 0, 0), LevellingSeconds).OnComplete({this, [this] {
                                                                                                  player->SetPitch(0);
                                                                                              }});
}

void PlayerCameraAnimator::PlayRecoverAnimation(Callback<> onComplete) {
    _onRecovered = std::move(onComplete);
    cameraAnimator->SetTrigger("Recover");
}

void PlayerCameraAnimator::OnRecover() {
    // The caller is told first, and only then is the animator switched off and the pose restored.
    _onRecovered();
    StopAnimator();
}

void PlayerCameraAnimator::StopAnimator() {
    // Neither trigger may still be set when the next defeat enables the animator.
    cameraAnimator->ResetTrigger("Defeat");
    cameraAnimator->ResetTrigger("Recover");
    cameraAnimator->SetEnabled(false);
    Node().SetLocalPosition(_startPosition);
    Node().SetLocalRotation(_startRotation);
}
