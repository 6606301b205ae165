/*
 * Implements the staff's behaviour as nested states. `NPCChillingState` repeats an endless cycle:
 * pick a place, walk there, idle, pick again. Its observer breaks into the cycle to make him watch
 * the player and restarts it afterwards. Completion callbacks drive each step, so a state that is
 * left early must cancel its own work.
 */
#include "characters/staff/NPCStates.h"

#include "characters/staff/NPCAnimator.h"
#include "characters/staff/NPCIdleContext.h"
#include "characters/staff/NPCStateFactory.h"
#include "characters/states/Walking.h"

// The greatest distance, in scene units, at which the chilling state's observer lets him watch the
// player.
constexpr float ObservingDistance = 5;

NPCChillingState::NPCChillingState(NPCIdleContext& context, NPCStateFactory& factory, NPCInteractor& interactor,
                                   PlayerObjectsInteractor& player)
    : _context(context),
      _factory(factory),
      _targetObserver(interactor, player, ObservingDistance, Then(&NPCChillingState::OnObservingStatusChanged)) {}

void NPCChillingState::OnEnter() {
    // Comes before the observer is switched on, because activation checks the player at once and
    // may replace this activity with watching. In the other order the walk would replace the
    // watching.
    StartNextActivity();
    _targetObserver.SetActive(true);
}

void NPCChillingState::OnExit() {
    // The observer goes off first, so that it cannot start a new activity after `StopAll` has
    // ended the inner state.
    _targetObserver.SetActive(false);
    StopAll();
}

void NPCChillingState::StartNextActivity() {
    NPCInteractionObject* place = _context.GetRandomActivityObject();
    const Callback<> next = Then(&NPCChillingState::StartNextActivity);
    const State activity = place ? _factory.CreateStateByActivityObject(*place, next) : nullptr;
    // With no place, or no state for it, he idles on the spot and then tries again, by default
    // after 5 seconds.
    ChangeState(activity ? activity : _factory.CreateIdleWithTimerState(next));
}

void NPCChillingState::OnObservingStatusChanged(bool shouldObserve) {
    if (shouldObserve) {
        ChangeState(_factory.CreateObservingState());
    } else {
        StartNextActivity();
    }
}

void NPCIdleInPointState::OnEnter() {
    ChangeState(_stateFactory.CreateMovingState(_targetPosition, Then(&NPCIdleInPointState::OnArrived)));
}

void NPCIdleInPointState::OnArrived() {
    // Completion is reported after the stay and not on arrival, so the next place is chosen only
    // when the timer ends.
    ChangeState(_stateFactory.CreateIdleWithTimerState(_onComplete));
}

void NPCMovingState::PlayWalk() {
    _animator.SetTrigger(NPCAnimation::MoveTrigger);
}

void NPCIdleState::OnEnter() {
    _animator.SetTrigger(NPCAnimation::IdleTrigger);
}

void NPCIdleWithTimerState::OnEnter() {
    NPCIdleState::OnEnter();
    StartCountdown(_seconds, _onComplete);
}

void NPCObservingState::OnEnter() {
    NPCIdleState::OnEnter();
    StartTicking();
}

void NPCObservingState::Tick(float) {
    // Turns him each frame because the player may walk around him; the dialogue state turns him
    // just once, on entry.
    Walking::Face(_body, _target.Position());
}

void NPCDialogueState::OnEnter() {
    Walking::Face(_body, _target.Position());
    _animator.SetTrigger(NPCAnimation::TalkTrigger);
}
