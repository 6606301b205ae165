/// The staff who wander about and talk to the player: Brit, who admits prisoners, and the boss.
#pragma once

#include "characters/staff/NPCStateMachine.h"
#include "platform/scene/Component.h"

class BoosQuestProvider;
class DialogueController;
class NavAgent;
class NPCAnimator;
class NPCIdleContext;
class NPCInteractor;
class PlayerObjectsInteractor;

// Ties together the parts of one staff member. The required components are set from outside, and
// `Init` must run before he can act or be talked to.
class NPC : public Component {
public:
    Required<NavAgent> agent{"agent"};
    Required<NPCAnimator> animator{"animator"};
    Required<NPCInteractor> interactor{"interactor"};
    Required<NPCIdleContext> idleContext{"idleContext"};
    Required<NPCStateFactory> stateFactory{"stateFactory"};

    void Init(DialogueController& dialogueController, PlayerObjectsInteractor& playerInteractor);

    NavAgent& Agent() const { return *agent; }
    NPCAnimator& Animator() const { return *animator; }
    NPCInteractor& Interactor() const { return *interactor; }
    NPCIdleContext& IdleContext() const { return *idleContext; }
    NPCStateFactory& StateFactory() const { return *stateFactory; }

private:
    // The interactor keeps a pointer to this machine as its dialogue handler, so it must stay at
    // the same address for as long as the interactor is in use.
    NPCStateMachine _stateMachine;
};

// Adds nothing to the base; the separate type lets code tell him from the boss.
class Brit final : public NPC {};

// Differs from the base in carrying a source of quests.
class Boss final : public NPC {
public:
    Required<BoosQuestProvider> questProvider{"questProvider"};

    BoosQuestProvider& QuestProvider() const { return *questProvider; }
};
