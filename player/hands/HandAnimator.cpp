/*
 * Plays hand clips and tells the caller at a chosen moment within the clip and at its end. Actions
 * go through SetActionTrigger, SetTrigger and StartClip, and the results come back through
 * OnAnimationEvent and OnActionTriggerCompleted. There is one slot for each of the two callbacks,
 * so a new clip replaces those of an unfinished one, which then never run. Idle and moving clips
 * pass no callbacks and are marked in _playing, so that WhenEnabled restarts them too.
 */
#include "player/hands/HandAnimator.h"

#include "foundation/logging/DTDebug.h"
#include "player/devices/MainGatesLever.h"
#include "world/doors/Locker.h"
#include "world/furniture/AlarmButton.h"

using namespace HandAnimatorTriggerExtension;
using namespace PickableObjectTriggerExtensions;

namespace {

void LogStep(std::string_view name, std::string_view step) {
    DTDebug::Log(fmt::format("'{}' {}", name, step), DTLogLayers::HandsController, DTLogMessageType::Info, "REGULAR");
}

} // namespace

void HandAnimator::WhenEnabled() {
    // Switching the player off resets the animator, and an action cut short there would never report its end.
    if (_playing != Playing::Nothing) StartClip(_triggers.Current());
}

void HandAnimator::StartClip(HandAnimatorTrigger trigger) {
    LogStep(GetAnimationName(trigger), "trigger STARTED");
    // These are this class's own methods, not the caller's callbacks, so WhenEnabled can restart a
    // clip while those stay stored.
    _triggers.Set(*animator, trigger, {this, &HandAnimator::OnActionTriggerCompleted}, {},
                  {this, &HandAnimator::OnAnimationEvent});
}

void HandAnimator::SetTrigger(HandAnimatorTrigger trigger, Callback<> onCompleted) {
    _onCompleted = std::move(onCompleted);
    // Drops the moment of an interrupted action, or the new clip's event could run it.
    _onAnimationEvent = {};
    StartClip(trigger);
}

void HandAnimator::SetActionTrigger(HandAnimatorTrigger trigger, Callback<> onCompleted, HandAnimationEvent moment,
                                    Callback<> onMoment) {
    _playing = Playing::Action;
    SetTrigger(trigger, std::move(onCompleted));
    _moment = moment;
    // Stored after SetTrigger, which clears this slot.
    _onAnimationEvent = std::move(onMoment);
}

void HandAnimator::OnActionTriggerCompleted() {
    // Idle and moving clips have no callback and are no action, so their ends are ignored.
    if (!_onCompleted && _playing != Playing::Action) return;
    LogStep(GetAnimationName(_triggers.Current()), "trigger COMPLETED");
    ResetAnimationPlaying();
    // Emptied before the call, because the callback may start another clip and store its own, as
    // the first one of PlayTakeBit does.
    std::exchange(_onCompleted, {})();
}

void HandAnimator::OnAnimationEvent(HandAnimationEvent animationEvent) {
    if (animationEvent != _moment) return;
    LogStep(GetEventName(animationEvent), "event CALLED");
    // Taken out of its slot, so it runs at most once per action even if the clip is restarted.
    std::exchange(_onAnimationEvent, {})();
}

void HandAnimator::PlayTakeObject(const PickableObject& object, Callback<> onPickUpObject, Callback<> onCompleted) {
    SetActionTrigger(GetTakeTrigger(object), onCompleted, HandAnimationEvent::PickUpObject, onPickUpObject);
}

void HandAnimator::PlayGiveObject(const PickableObject& object, Callback<> onObjectTransferred,
                                  Callback<> onCompleted) {
    SetActionTrigger(GetGiveTrigger(object), onCompleted, HandAnimationEvent::GiveObject, onObjectTransferred);
}

void HandAnimator::PlayThrowObject(const PickableObject& object, Callback<> onThrow, Callback<> onCompleted) {
    SetActionTrigger(GetThrowTrigger(object), onCompleted, HandAnimationEvent::Throw, onThrow);
}

bool HandAnimator::CanInteractWith(const IInteractableObject& object) {
    return dynamic_cast<const MainGatesLever*>(&object) || dynamic_cast<const Locker*>(&object) ||
           dynamic_cast<const AlarmButton*>(&object);
}

void HandAnimator::PlayInteract(const IInteractableObject& object, Callback<> onInteract, Callback<> onCompleted,
                                const PickableObject* held) {
    // Neither callback runs for other objects, so a caller that waits for one must ask
    // CanInteractWith first.
    if (!CanInteractWith(object)) return;
    HandAnimatorTrigger trigger = held ? GetPressTrigger(*held) : HandAnimatorTrigger::ButtonPress;
    if (const auto* lever = dynamic_cast<const MainGatesLever*>(&object)) {
        // Read before onInteract runs, so an open lever is pulled down and a closed one up. This
        // replaces the press trigger even when something is held.
        trigger = lever->IsOpened() ? HandAnimatorTrigger::LeverDown : HandAnimatorTrigger::LeverUp;
    }
    SetActionTrigger(trigger, onCompleted, HandAnimationEvent::Interact, onInteract);
}

void HandAnimator::PlayFillTray(Callback<> onFillTray, Callback<> onCompleted) {
    SetActionTrigger(HandAnimatorTrigger::FillTray, onCompleted, HandAnimationEvent::FillTray, onFillTray);
}

void HandAnimator::PlayHandsDown(Callback<> onCompleted) {
    SetActionTrigger(HandAnimatorTrigger::HandsDown, onCompleted);
}

void HandAnimator::PlayTakeBit(Callback<> onReadyToTakeBit, Callback<> onCompleted) {
    const auto draw = [this, onReadyToTakeBit, onCompleted] {
        SetActionTrigger(HandAnimatorTrigger::TakeBit, onCompleted, HandAnimationEvent::ReadyToTakeBit,
                         onReadyToTakeBit);
    };
    // Both callbacks belong to the second clip, which starts when the hands are down.
    PlayHandsDown({this, draw});
}

void HandAnimator::PlayHideBit(Callback<> onHide, bool handsUpOnComplete, Callback<> onCompleted) {
    const auto onHidden = [this, onHide, handsUpOnComplete, onCompleted] {
        // Runs at the end of the clip, not at an event within it. With handsUpOnComplete,
        // onCompleted waits for one more clip; otherwise it follows at once.
        onHide();
        if (!handsUpOnComplete) return onCompleted();
        SetActionTrigger(HandAnimatorTrigger::HandsUp, onCompleted);
    };
    SetActionTrigger(HandAnimatorTrigger::HideBit, {this, onHidden});
}

void HandAnimator::PlayAttack(bool isMainAttack, Callback<> onAttack, Callback<> onCompleted) {
    SetActionTrigger(isMainAttack ? HandAnimatorTrigger::HitBit : HandAnimatorTrigger::Hit2Bit, onCompleted,
                     HandAnimationEvent::Attack, onAttack);
}

void HandAnimator::PlayWrongAction(Callback<> onCompleted) {
    SetTrigger(HandAnimatorTrigger::CantApplied, std::move(onCompleted));
}

void HandAnimator::PlayIdle(const PickableObject* held) {
    SetTrigger(held ? GetIdleTrigger(*held) : HandAnimatorTrigger::HandsIdle);
    // Replaces the mark of an action that was cut short; otherwise the end of the idle clip would
    // pass for that action's end.
    _playing = Playing::Idle;
}

void HandAnimator::PlayRun(const PickableObject* held) {
    SetTrigger(held ? GetMovingTrigger(*held) : HandAnimatorTrigger::HandsMoving);
    _playing = Playing::Moving;
}
