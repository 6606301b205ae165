/*
 * Makes the prisoner stand, face the player and speak; `Prepare` must supply the target before
 * `OnEnter` uses it.
 */
#include "characters/states/DialogueState.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "player/dialogues/DialogueController.h"

DialogueState::DialogueState(Prisoner& prisoner, DialogueController& dialogueController)
    : PrisonerState(prisoner), _dialogueController(dialogueController) {}

void DialogueState::Prepare(SceneObject& target, const IPrisonerState* prevState) {
    _target = target;
    // Keeps the location of the state he came from, as talking does not move him.
    _location = prevState ? prevState->Location() : StateType::Dialogue;
}

void DialogueState::OnEnter() {
    StandIdle();
    Face(_target->Position());
    Play(_prisoner->AnimatorController().GetSpeakingTrigger());
}

void DialogueState::OnSuspendWithCombat() {
    _dialogueController->StopDialogue();
}

void DialogueState::OnContinueAfterCombat() {
    // The nulls stand for no dialogue data and no chosen option, since combat cut the talk short.
    _prisoner->BehaviorController().StopDialogue(nullptr, nullptr);
}
