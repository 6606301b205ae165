/// The prisoner's side of a conversation with the player.
#pragma once

#include "characters/states/PrisonerState.h"

class DialogueController;

class DialogueState final : public PrisonerState, public ICombatSuspendable {
public:
    DialogueState(Prisoner& prisoner, DialogueController& dialogueController);

    /// Before each entry.
    void Prepare(SceneObject& target, const IPrisonerState* prevState);

    void OnEnter() override;
    void OnSuspendWithCombat() override;
    void OnContinueAfterCombat() override;

private:
    Ref<DialogueController> _dialogueController;
    Ref<SceneObject> _target;
};
