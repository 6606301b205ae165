/*
 * Switches a staff member between chilling and dialogue; `Init` enters the first chilling state
 * and stores the factory that both dialogue methods need.
 */
#include "characters/staff/NPCStateMachine.h"

#include "characters/staff/NPCStateFactory.h"

void NPCStateMachine::Init(NPCStateFactory& stateFactory) {
    _stateFactory = &stateFactory;
    _stateMachine.ChangeState(stateFactory.CreateChillingState());
}

void NPCStateMachine::StartDialogue(SceneObject& target) {
    _stateMachine.ChangeState(_stateFactory->CreateDialogueState(target));
}

// The outcome of the talk is ignored: he goes back to chilling whichever option was chosen.
void NPCStateMachine::StopDialogue(const DialogueData*, const DialogueOption*) {
    _stateMachine.ChangeState(_stateFactory->CreateChillingState());
}
