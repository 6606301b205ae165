/// Every prisoner to be released signs out at the registry. The markers are on the closed doors in their way; those
/// of the prisoners still waiting for the player to send them off are the card's too.
#pragma once

#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/tracking/MovementTracker.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersGroupStep.h"
#include "world/doors/Door.h"

class IBehaviorEvent;
class PrisonRoom;

class TransferAndSignOutStep final : public PrisonersGroupStep,
                                     public IMovementTrackerObserver,
                                     public IDoorStatusObserver,
                                     public IPrisonerBehaviorEventsObserver {
public:
    TransferAndSignOutStep(LocalizedString title, SubtaskType taskType, OffScreenTargetList offScreenTargets,
                           std::vector<Ref<Prisoner>> prisoners, PrisonRoom& targetRoom);

    OffScreenTargetList ClaimedTargets() const override;

private:
    void Watch(Prisoner& prisoner) override;
    void Forget(Prisoner& prisoner) override;
    void MovementTrackerOnRoomChanged(MovementTracker& tracker, PrisonRoom& room) override;
    void OnDoorStatusChanged(Door& door, bool isOpen) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;
    Door* RelevantDoor(PrisonRoom* room) const;
    void TrackDoors();

    PrisonRoom& _targetRoom;
    /// Those on their way to the registry.
    std::vector<Ref<Prisoner>> _activePrisoners;
    /// Those whom the player has sent off, on their way or there.
    std::vector<Ref<Prisoner>> _sentOff;
    std::vector<Door*> _trackedDoors;
};
