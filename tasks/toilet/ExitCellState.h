/// A prisoner opens his cell and steps out.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "foundation/tracking/CellEntranceTracker.h"
#include "tasks/model/PrisonerTaskState.h"

/// A fight can lead him into somebody else's cell, which his tracker does not tell apart.
bool IsInHisCell(const Prisoner& prisoner);

class ExitCellState final : public PrisonerTaskState, public ICellEntranceTrackerObserver {
public:
    ExitCellState(Prisoner& prisoner, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;

private:
    void CellEntranceTrackerChangedStatus(CellEntranceTracker& tracker) override;
    void ReleaseDoor();

    bool _isHoldingDoor = false;
};
