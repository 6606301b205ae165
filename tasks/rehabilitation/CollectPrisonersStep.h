/// Sends the prisoners to their seats for a rehabilitation. The marker shows the way out for one of them at a time,
/// or, while nothing is in the way, the door of the room that they are brought to.
#pragma once

#include <vector>

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/tracking/CellEntranceTracker.h"
#include "foundation/tracking/MovementTracker.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersGroupStep.h"
#include "tasks/model/Subscriptions.h"
#include "world/doors/Door.h"

class IBehaviorEvent;
class PrisonRoom;
class PrisonerIdleStateContext;

class CollectPrisonersStep final : public PrisonersGroupStep,
                                   public IPrisonerBehaviorEventsObserver,
                                   public IMovementTrackerObserver,
                                   public IDoorStatusObserver,
                                   public ICellEntranceTrackerObserver {
public:
    CollectPrisonersStep(LocalizedString title, SubtaskType taskType, std::vector<Ref<Prisoner>> prisoners,
                         PrisonRoom& targetRoom, PrisonerIdleStateContext& targetIdleStateContext,
                         Door& meetingRoomDoor);

private:
    void Watch(Prisoner& prisoner) override;
    void OnStarted() override;
    void OnStepCompleted() override;
    void OnDeserted() override;
    void Forget(Prisoner& prisoner) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;
    void MovementTrackerOnRoomChanged(MovementTracker& tracker, PrisonRoom& room) override;
    void OnDoorStatusChanged(Door& door, bool isOpen) override;
    void CellEntranceTrackerChangedStatus(CellEntranceTracker& tracker) override;
    bool NeedsGuiding(Prisoner& prisoner) const;
    void Guide();
    OffScreenTarget* MeetingRoomMarker() const;

    PrisonRoom& _targetRoom;
    /// Where they go afterwards.
    PrisonerIdleStateContext& _targetIdleStateContext;
    /// Marked while nothing else stands in their way.
    Door& _meetingRoomDoor;
    Ref<Prisoner> _currentPrisoner;
    bool _isGuiding = false;
    /// To his trackers and to the door before him.
    Subscriptions _guidance;
};
