/*
 * Takes a prisoner from a waiting point before a door to a standing point in the room behind it.
 * OnEnter claims the waiting point and leaves the first walk to PrepareToTransitionState;
 * OnReadyToTransit then switches his idle context and starts the second walk through
 * CheckIfCanTransit. Both ways of arriving, by that walk or by being in the room already, end in
 * OnTargetReached. OnExit gives back the points he still holds.
 */
#include "tasks/transit/TransitionToIdleContextState.h"

#include <utility>

#include "foundation/tracking/MovementTracker.h"
#include "platform/core/Make.h"
#include "tasks/transit/PrepareToTransitionState.h"
#include "world/places/PrisonerIdleStateContext.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/StandingPoint.h"

TransitionToIdleContextState::TransitionToIdleContextState(Prisoner& prisoner, PrisonersCollectionArea& collectionArea,
                                                           IStateEventsHandler& eventsHandler, Callback<> onCompleted,
                                                           bool updateNeedInCompleted, bool withDelay)
    : PrisonerTaskState(prisoner, eventsHandler, std::move(onCompleted)),
      _collectionArea(collectionArea),
      _updateNeedInCompleted(updateNeedInCompleted),
      _withDelay(withDelay) {}

void TransitionToIdleContextState::OnEnter() {
    if (_prisoner->MovementTracker().CurrentRoom() == _collectionArea.TargetRoom()) {
        // A fight has carried him through the door. He belongs to this room now, and nobody is to wait for him.
        Report<PrisonerReadyToTransitEvent>();
        _prisoner->SetIdleStateContext(_collectionArea.TargetIdleStateContext());
        // Returns before the need is shown or a point is claimed, so both point members are still
        // null on this path.
        return OnTargetReached();
    }
    ShowNeed();
    _waitingPoint = _collectionArea.GetFreeWaitingPointTransform();
    ChangeState(Make<PrepareToTransitionState>(*_prisoner, _collectionArea, _waitingPoint, _withDelay,
                                               Then(&TransitionToIdleContextState::OnReadyToTransit)));
}

void TransitionToIdleContextState::OnExit() {
    // The exchange clears the member as the point is handed back, so a second exit cannot release
    // a point that has since gone to someone else.
    _collectionArea.ResetPoint(std::exchange(_waitingPoint, nullptr));
    FreeStandingPoint();
    HideNeed();
    PrisonerTaskState::OnExit();
}

void TransitionToIdleContextState::OnReadyToTransit() {
    StandIdle();
    Report<PrisonerReadyToTransitEvent>();
    // From here on his idle context is that of the target room, though he may still be standing
    // before the door.
    _prisoner->SetIdleStateContext(_collectionArea.TargetIdleStateContext());
    CheckIfCanTransit();
}

void TransitionToIdleContextState::CheckIfCanTransit() {
    // Letting go of an earlier point first keeps him to one busy point when this is called again.
    FreeStandingPoint();
    _currentStandingPoint = _collectionArea.targetIdleStateContext->GetFreePoint(Position());
    // Claimed when he sets off and not when he arrives, so that the point is already marked while
    // he walks.
    _currentStandingPoint->SetBusy(true);
    // There is no path until the player opens the door.
    WalkTo(_currentStandingPoint->Node().Position(), {this, [this] {
                                                          StandIdle();
                                                          // The claim covers only the walk: the point is free
                                                          // again before his arrival is reported.
                                                          FreeStandingPoint();
                                                          OnTargetReached();
                                                      }});
}

void TransitionToIdleContextState::OnTargetReached() {
    Report<TransitionStateEvents::PrisonerReachedTargetContextEvent>(*_collectionArea.targetIdleStateContext);
    // The flag given at construction decides whether arriving also completes the need or just
    // calls the completion callback.
    _updateNeedInCompleted ? CompleteNeed() : _onCompleted();
}

void TransitionToIdleContextState::FreeStandingPoint() {
    if (StandingPoint* point = std::exchange(_currentStandingPoint, nullptr)) point->SetBusy(false);
}
