/*
 * Turns the prisoner to the target once, plays the nod and calls back when the clip completes,
 * unless he has left the state by then.
 */
#include "characters/states/PrisonerYesState.h"

#include "characters/prisoner/Prisoner.h"

PrisonerYesState::PrisonerYesState(Prisoner& prisoner, SceneObject& lookingTarget, Callback<> callback)
    : PrisonerState(prisoner), _lookingTarget(lookingTarget), _callback(std::move(callback)) {}

void PrisonerYesState::OnEnter() {
    _isActive = true;
    Face(_lookingTarget->Position());
    Play(PrisonerAnimatorTrigger::Yes, Then(&PrisonerYesState::OnNodded));
}

void PrisonerYesState::OnNodded() {
    if (_isActive) _callback();
}
