/// A newcomer leaves the holding cell, changes clothes at the registry's desk and walks to the yard.
#pragma once

#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/QueueingTaskState.h"
#include "tasks/model/Subscriptions.h"

class RegistryRoomController;
struct DialogueData;

struct PrisonerChangeClothesEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

class AcceptState final : public QueueingTaskState, public IPrisonerBehaviorEventsObserver {
public:
    AcceptState(Prisoner& prisoner, RegistryRoomController& registryRoom, IStateEventsHandler& eventsHandler,
                const DialogueData* dialogueData, Callback<> onCompleted);

    /// Those admitted together with him. The list may include himself.
    void AddMates(const std::vector<Ref<Prisoner>>& mates);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;

private:
    void OnTurnCame() override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;
    void TransitToYard();

    RegistryRoomController& _registryRoom;
    const DialogueData* _dialogueData;
    /// Those who are not yet waiting at the door to the yard.
    std::vector<Ref<Prisoner>> _mates;
    /// Kept through a fight.
    Subscriptions _mateSubscriptions;
    bool _isClothesChanged = false;
};
