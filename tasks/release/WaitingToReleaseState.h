/// A prisoner waits for the exit to be opened, walks into the corridor and stands there a moment.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "foundation/tracking/MovementTracker.h"
#include "tasks/model/PrisonerTaskState.h"

class ExitCorridor;
class PrisonRoom;
class PrisonersCollectionArea;
class SceneObject;

class WaitingToReleaseState final : public PrisonerTaskState, public IMovementTrackerObserver {
public:
    WaitingToReleaseState(Prisoner& prisoner, PrisonersCollectionArea& collectionArea, ExitCorridor& exitCorridor,
                          Callback<> onComeToExit, Callback<> onRelease);

    void OnEnter() override;

private:
    void MovementTrackerOnRoomChanged(MovementTracker& tracker, PrisonRoom& room) override;
    void WalkToCorridor();
    void OnArrived();

    PrisonersCollectionArea& _collectionArea;
    ExitCorridor& _targetRoom;
    Vec3 _waitingPos;
    SceneObject* _waitingPoint = nullptr;
    Callback<> _onComeToExit;
};
