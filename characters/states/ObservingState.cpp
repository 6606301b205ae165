/*
 * Stands the prisoner in an inner idle state and turns him to the target again on each tick, for
 * as long as the target exists.
 */
#include "characters/states/ObservingState.h"

#include "characters/prisoner/Prisoner.h"

ObservingState::ObservingState(Prisoner& prisoner, SceneObject& target)
    : PrisonerState(prisoner, false), _target(target) {}

void ObservingState::OnEnter() {
    StandIdle();
    StartTicking();
}

void ObservingState::Tick(float) {
    if (_target) Face(_target->Position());
}
