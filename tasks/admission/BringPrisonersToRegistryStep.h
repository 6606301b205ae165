/// The player opens the holding cell, and each newcomer changes into prison clothes.
#pragma once

#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersGroupStep.h"
#include "world/doors/Door.h"

class IBehaviorEvent;

// Listens to two kinds of source, the cell door and the prisoners, and leaves the counting to its
// base.
class BringPrisonersToRegistryStep final : public PrisonersGroupStep,
                                           public IDoorStatusObserver,
                                           public IPrisonerBehaviorEventsObserver {
public:
    BringPrisonersToRegistryStep(LocalizedString title, SubtaskType taskType, std::vector<Ref<Prisoner>> prisoners,
                                 Door& cellDoor);

private:
    // Signs up for the prisoner's behavior events; without this his change of clothes would go
    // unnoticed.
    void Watch(Prisoner& prisoner) override;
    void OnStarted() override;
    void OnDoorStatusChanged(Door& door, bool isOpen) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;

    // Held by reference and not owned, so the door must outlive the step.
    Door& _cellDoor;
};
