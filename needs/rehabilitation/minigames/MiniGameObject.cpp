/*
 * Shows an object's state through its frame and particles, and its verdict through animator clips.
 * A tap changes nothing here but is passed on through `OnObjectClicked`, whose listener sets the
 * status.
 */
#include "needs/rehabilitation/minigames/MiniGameObject.h"

#include "foundation/sound/SFXAudioSource.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleEmitter.h"

void MiniGameObjectAnimator::SetIndicatorVisible(bool isVisible, Callback<> onComplete, bool isCorrect) {
    // Replaces any callback still waiting; the clip's `OnAnimationCompleted` event runs it.
    _onComplete = std::move(onComplete);
    if (isVisible) {
        animator->Play(isCorrect ? "CorrectShow" : "WrongShow");
    } else {
        animator->Play(isCorrect ? "CorrectHide" : "WrongHide");
    }
}

void MiniGameObjectAnimator::PlayEffect() {
    effect->Play();
}

void MiniGameObjectAnimator::WhenCreated() {
    animator->Listen("OnAnimationCompleted", {this, &MiniGameObjectAnimator::OnAnimationCompleted});
    // This event is optional, unlike the one above, on which the indicator's callback depends.
    if (animator->HasEvent("PlayEffect")) animator->Listen("PlayEffect", {this, &MiniGameObjectAnimator::PlayEffect});
}

void MiniGameObject::SetStatus(MiniGameObjectStatus status) {
    // `InMoving` shows neither the frame nor the idle particles.
    _status = status;
    if (selectedFrame) selectedFrame->SetActive(status == MiniGameObjectStatus::Selected);
    if (status == MiniGameObjectStatus::None) {
        idleParticle->Play();
    } else {
        idleParticle->StopAndClear();
    }
}

void MiniGameObject::PlaySelectEffect(Vec3 position) {
    selectParticle->Node().SetPosition(position);
    selectParticle->Play();
}

void MiniGameObject::Dispose() {
    // Resets the status, so that a reused object does not come back selected.
    SetStatus(MiniGameObjectStatus::None);
    Node().SetActive(false);
}

void MiniGameObject::OnClicked() {
    if (tapAudioSource) tapAudioSource->Play();
    OnObjectClicked(*this);
}
