#include "characters/staff/NPC.h"

#include "NPCIdleContext.h"
#include "NPCInteractor.h"
#include "NPCStateFactory.h"

void NPC::Init(DialogueController& dialogueController, PlayerObjectsInteractor& playerInteractor) {
    idleContext->Init();
    stateFactory->Init(*agent, *animator, *idleContext, *interactor, playerInteractor);
    _stateMachine.Init(*stateFactory);
    interactor->Init(_stateMachine, dialogueController);
}
