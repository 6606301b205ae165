/// A member of staff either chills or talks to the player.
#pragma once

#include "foundation/patterns/StateMachine.h"
#include "player/dialogues/IDialogueObject.h"

class NPCStateFactory;

class NPCStateMachine final : public IDialogueStateHandler {
public:
    void Init(NPCStateFactory& stateFactory);

    void StartDialogue(SceneObject& target) override;
    void StopDialogue(const DialogueData* dialogueData, const DialogueOption* selectedOption) override;

private:
    StateMachine<IState> _stateMachine;
    NPCStateFactory* _stateFactory = nullptr;
};
