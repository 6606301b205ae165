/*
 * Wires up one member of staff in an order that matters: idle places, state factory, state
 * machine, and last the interactor.
 */
#include "characters/staff/NPC.h"

#include "characters/staff/NPCIdleContext.h"
#include "characters/staff/NPCInteractor.h"
#include "characters/staff/NPCStateFactory.h"

void NPC::Init(DialogueController& dialogueController, PlayerObjectsInteractor& playerInteractor) {
    idleContext->Init();
    stateFactory->Init(*agent, *animator, *idleContext, *interactor, playerInteractor);
    // This creates the first chilling state, which needs the factory's pointers and the list of
    // idle places.
    _stateMachine.Init(*stateFactory);
    interactor->Init(_stateMachine, dialogueController);
}
