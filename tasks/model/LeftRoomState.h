/// A prisoner walks towards another room, and reports as soon as he is in it.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "foundation/tracking/MovementTracker.h"
#include "tasks/model/PrisonerTaskState.h"

class PrisonRoom;

class LeftRoomState final : public PrisonerTaskState, public IMovementTrackerObserver {
public:
    LeftRoomState(Prisoner& prisoner, PrisonRoom& targetRoom, Callback<> onCompleted);

    void OnEnter() override;

private:
    void MovementTrackerOnRoomChanged(MovementTracker& tracker, PrisonRoom& room) override;

    PrisonRoom& _targetRoom;
};
