/*
 * Halts the prisoner and starts a chain of random idle clips, in which the end of one clip starts
 * the next. WaitingState adds a countdown to the same entry.
 */
#include "characters/states/IdleState.h"

#include "characters/prisoner/Prisoner.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/navigation/NavAgent.h"

namespace {

// The animator owns the loop, which goes on after the state has gone until something else is played.
void PlayIdleLoop(PrisonerAnimatorController& animator, const std::vector<PrisonerAnimatorTrigger>& triggers) {
    // The callback keeps its own copy of the triggers, because the state that supplied them may be
    // destroyed before the clip ends.
    animator.SetTrigger(EnumerableExtensions::RandomObject(triggers),
                        {&animator, [&animator, triggers] { PlayIdleLoop(animator, triggers); }});
}

} // namespace

IdleState::IdleState(Prisoner& prisoner, bool isBusy, StateType location,
                     std::vector<PrisonerAnimatorTrigger> idleTriggers)
    : PrisonerState(prisoner, isBusy, location), _idleTriggers(std::move(idleTriggers)) {
    if (_idleTriggers.empty()) _idleTriggers = {PrisonerAnimatorTrigger::Idle0, PrisonerAnimatorTrigger::Idle1};
}

void IdleState::OnEnter() {
    if (NavAgent& agent = _prisoner->Agent(); agent.IsEnabled()) {
        // Stopping alone could leave him some speed, so the velocity is cleared too. A disabled
        // agent is left untouched.
        agent.SetStopped(true);
        agent.SetVelocity({});
    }
    PlayIdleLoop(_prisoner->AnimatorController(), _idleTriggers);
}

WaitingState::WaitingState(Prisoner& prisoner, float waitTime, Callback<> action)
    : IdleState(prisoner, false, StateType::InCell), _waitTime(waitTime), _action(std::move(action)) {}

void WaitingState::OnEnter() {
    // The base entry has to be called by hand, or he would neither halt nor play a clip during the
    // countdown.
    IdleState::OnEnter();
    StartCountdown(_waitTime, _action);
}
