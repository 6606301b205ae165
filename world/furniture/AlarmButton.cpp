/*
 * Runs the call button. Its command hands the press to the interactor with PerformAction as the
 * callback, which plays the sound, starts the animation and tells the observers.
 */
#include "world/furniture/AlarmButton.h"

#include "foundation/sound/SFXAudioSource.h"
#include "platform/tweens/Tweens.h"
#include "player/interaction/PlayerObjectsInteractor.h"

void AlarmButtonAnimator::WhenCreated() {
    _initialScale = target->LocalScale();
    _initialPosition = target->LocalPosition();
}

void AlarmButtonAnimator::PlayAnimation() {
    // A new press replaces a running one. Its target poses come from the stored rest pose, so
    // repeated presses do not drift.
    _currentTween.Kill();
    const Sequence press = Tweens::NewSequence(this);
    const auto moveTo = [&](Vec3 scale, Vec3 position) {
        // Append puts the two legs one after the other, and Join moves while scaling. A duration
        // of 1 gives 0.5 in and 0.5 out.
        press.Append(Tweens::Scale(*target, scale, duration / 2).SetEase(Ease::InOutQuad))
            .Join(Tweens::LocalMove(*target, position, duration / 2).SetEase(Ease::InOutQuad));
    };
    moveTo(minScale, _initialPosition - Vec3(deepness, 0, 0));
    moveTo(_initialScale, _initialPosition);
    _currentTween = press;
}

void AlarmButton::PerformAction() {
    audioSource->Play();
    animator->PlayAnimation();
    _observator.Notify(&IAlarmButtonObserver::OnAlarmButtonPressed, *this);
}

InteractionIcon AlarmButton::GetInteractionIconForInteractor(PlayerObjectsInteractor&) {
    return _isAvailable ? InteractionIcon::Ring : InteractionIcon::CantRing;
}

Commands AlarmButton::GetCommandsForInteractor(PlayerObjectsInteractor& interactor) {
    // No command at all, though the icon still shows that it cannot ring.
    if (!_isAvailable) return {};
    const auto press = [this, &interactor] {
        interactor.InteractWithObject(*this, {this, &AlarmButton::PerformAction});
    };
    return {MakeCommand(availableLabel, CommandType::Empty, {this, press})};
}
