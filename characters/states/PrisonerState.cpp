/*
 * Gives the derived states short ways to act on their prisoner. Walking, standing and waiting are
 * inner states which the prisoner creates and ChangeState installs, while clips, turning and
 * events go straight to his animator, his node and his behaviour controller. The callbacks are
 * moved along, so the inner state or the animator ends up with them.
 */
#include "characters/states/PrisonerState.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/IdleState.h"
#include "characters/states/MovingState.h"
#include "characters/states/Walking.h"

PrisonerState::PrisonerState(Prisoner& prisoner, bool isBusy, StateType location)
    : _prisoner(prisoner), _isBusy(isBusy), _location(location) {}

void PrisonerState::WalkTo(Vec3 position, Callback<> onArrived, PrisonerAnimatorTrigger movingTrigger,
                           PrisonerAnimatorTrigger idleTrigger) {
    ChangeState(_prisoner->CreateMovingState(position, std::move(onArrived), movingTrigger, idleTrigger));
}

void PrisonerState::StandIdle() {
    ChangeState(_prisoner->CreateIdleState(false, StateType::InCell));
}

void PrisonerState::IdleFor(float seconds, Callback<> onComplete) {
    ChangeState(_prisoner->CreateWaitState(seconds, std::move(onComplete)));
}

void PrisonerState::Play(PrisonerAnimatorTrigger trigger, Callback<> onCompleted, Callback<AnimationEvent> onEvent) {
    _prisoner->AnimatorController().SetTrigger(trigger, std::move(onCompleted), {}, std::move(onEvent));
}

void PrisonerState::Face(Vec3 point) {
    Walking::Face(_prisoner->Node(), point);
}

void PrisonerState::Send(const IBehaviorEvent& event) {
    // The sending state goes along with the event, so the controller receives both.
    _prisoner->BehaviorController().StateSentEvent(*this, event);
}
