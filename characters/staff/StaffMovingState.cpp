/*
 * Walks the agent to a point, checking each frame for arrival, and halts it on exit.
 */
#include "characters/staff/StaffMovingState.h"

#include "characters/states/Walking.h"
#include "platform/navigation/NavAgent.h"

constexpr float MinTurningSpeed = 0.1f;

void StaffMovingState::OnEnter() {
    if (Walking::IsAt(_agent, _targetPosition)) return Arrive();
    _agent.SetEnabled(true);
    _agent.SetStopped(false);
    _agent.SetDestination(_targetPosition);
    PlayWalk();
    StartTicking();
}

void StaffMovingState::OnExit() {
    // Needed as well when he is pulled away halfway, for example to talk.
    StopAll();
    Walking::Halt(_agent);
}

void StaffMovingState::Arrive() {
    // Stopped before the callback, which may change the state; this also keeps arrival from being
    // reported twice.
    StopTicking();
    _onComplete();
}

void StaffMovingState::Tick(float) {
    Walking::FaceVelocity(_agent, MinTurningSpeed);
    if (Walking::HasArrived(_agent)) Arrive();
}
