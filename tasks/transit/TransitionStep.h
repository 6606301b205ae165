/// Waits until every prisoner has entered the target room, with a marker on the door while it is closed.
#pragma once

#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "foundation/tracking/MovementTracker.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersGroupStep.h"
#include "world/doors/Door.h"

class OffScreenTarget;
class PrisonRoom;
class PrisonersCollectionArea;

// Counts by the room a prisoner is in, not by a finished walk, so it does not matter how he got
// there.
class TransitionStep : public PrisonersGroupStep, public IMovementTrackerObserver, public IDoorStatusObserver {
public:
    TransitionStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                   std::vector<Ref<Prisoner>> prisoners, PrisonersCollectionArea& idleContext, PrisonRoom& targetRoom);

protected:
    void OnStepCompleted() override;

private:
    void Watch(Prisoner& prisoner) override;
    void OnStarted() override;
    void Forget(Prisoner& prisoner) override;
    void OnDeserted() override;
    void MovementTrackerOnRoomChanged(MovementTracker& tracker, PrisonRoom& room) override;
    void OnDoorStatusChanged(Door& door, bool isOpen) override;
    // Goes through a copy of the pending list, so that a change to the list during MarkServed
    // cannot upset the loop.
    void CountArrivals();
    void OnOpenedThroughLock() { _isOpenedByHand = true; }

    PrisonersCollectionArea& _idleContext;
    PrisonRoom& _targetRoom;
    // Set by the lock's signal and not cleared again in this class. If it is still false at
    // completion and the door is open, the step counts as done unaided.
    bool _isOpenedByHand = false;
};
