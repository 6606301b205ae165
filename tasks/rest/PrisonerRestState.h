/// A prisoner goes to his bed, takes a nap once the cell is closed, and comes out again.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class PrisonerRestState final : public ResumableTaskState {
public:
    PrisonerRestState(Prisoner& prisoner, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;

private:
    void WalkToBed();
    void WaitForClosedDoor();
    void CheckDoor();
    void OnLaidDown();
    void LeaveCell();

    bool _isLayedDown = false;
};
