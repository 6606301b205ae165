/// The steps in which the player works a cell's door for one prisoner.
/// Follows the door of a prisoner's cell and which side of it he is on.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "foundation/tracking/CellEntranceTracker.h"
#include "tasks/model/PrisonTaskStep.h"

class Cell;

class CellStep : public PrisonTaskStep, public ICellEntranceTrackerObserver {
public:
    CellStep(LocalizedString title, SubtaskType taskType, Prisoner& prisoner);

    void StartStep() override;

protected:
    /// At the start, and whenever the door changes.
    virtual void CheckDoor();
    bool IsPrisonerInside() const;

    Ref<Prisoner> _prisoner;
    Cell& _cell;
};

/// Done when he enters his cell.
class ToCellStep final : public CellStep {
public:
    using CellStep::CellStep;

private:
    void CellEntranceTrackerChangedStatus(CellEntranceTracker& tracker) override;
};

/// Done when his cell is closed, and cancelled if he walks out first.
class CloseCellStep final : public CellStep {
public:
    using CellStep::CellStep;

private:
    void CheckDoor() override;
    void CellEntranceTrackerChangedStatus(CellEntranceTracker& tracker) override;
};

/// Done when he leaves his cell.
class OpenCellTaskStep : public CellStep {
public:
    using CellStep::CellStep;

private:
    void CellEntranceTrackerChangedStatus(CellEntranceTracker& tracker) override;
};
