/// A prisoner gathers with the others before a door and, once it is open, moves to the room behind it.
#pragma once

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class PrisonerIdleStateContext;
class PrisonersCollectionArea;
class SceneObject;
class StandingPoint;

namespace TransitionStateEvents {

// Tells listeners which idle context the sender has reached. The context is held by reference, so
// it has to outlive the event.
struct PrisonerReachedTargetContextEvent : PrisonerBehaviorEvent {
    PrisonerReachedTargetContextEvent(Prisoner& sender, PrisonerIdleStateContext& context)
        : PrisonerBehaviorEvent(sender), targetContext(context) {}

    PrisonerIdleStateContext& targetContext;
};

} // namespace TransitionStateEvents

// The two protected steps can be overridden to change what happens at the door. An override of
// OnReadyToTransit that does not lead to CheckIfCanTransit keeps him waiting there, since that
// call starts the walk through.
class TransitionToIdleContextState : public PrisonerTaskState {
public:
    TransitionToIdleContextState(Prisoner& prisoner, PrisonersCollectionArea& collectionArea,
                                 IStateEventsHandler& eventsHandler, Callback<> onCompleted, bool updateNeedInCompleted,
                                 bool withDelay);

    void OnEnter() override;
    void OnExit() override;

protected:
    virtual void OnReadyToTransit();
    virtual void CheckIfCanTransit();

private:
    void OnTargetReached();
    void FreeStandingPoint();

    PrisonersCollectionArea& _collectionArea;
    SceneObject* _waitingPoint = nullptr;
    // Not null only while a point is marked busy for him: it is set along with SetBusy(true) and
    // cleared along with SetBusy(false).
    StandingPoint* _currentStandingPoint = nullptr;
    bool _updateNeedInCompleted;
    bool _withDelay;
};
