/// Waits until every prisoner sits in the media room, with a marker on its door while that is closed.
#pragma once

#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersGroupStep.h"
#include "world/doors/Door.h"

// A group step that hears from two sources: behavior events, which decide who is served, and door
// notices, which only change the marker. Its overrides are private, as they are meant to be called
// through the base classes.
class IBehaviorEvent;
class OffScreenTarget;
class PrisonersCollectionArea;

class TransitToMediaStep final : public PrisonersGroupStep,
                                 public IPrisonerBehaviorEventsObserver,
                                 public IDoorStatusObserver {
public:
    TransitToMediaStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                       std::vector<Ref<Prisoner>> prisoners, PrisonersCollectionArea& collectionArea);

private:
    void Watch(Prisoner& prisoner) override;
    void OnStarted() override;
    void OnStepCompleted() override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;
    void OnDoorStatusChanged(Door& door, bool isOpen) override;

    // Read again at each door notice and when the step completes, so the area must outlive the
    // step.
    PrisonersCollectionArea& _collectionArea;
};
