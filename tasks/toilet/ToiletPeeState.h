/// A prisoner goes into his cell, pees and comes out again.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class IStateEventsHandler;

class ToiletPeeState final : public ResumableTaskState {
public:
    ToiletPeeState(Prisoner& prisoner, IStateEventsHandler& eventsHandler, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;

private:
    void OnArrivedToToilet();
    void OnRelieved();
    void LeaveCell();

    bool _wasEntered = false;
    bool _isArrivedToToilet = false;
};
