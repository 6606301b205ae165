#include "tasks/rest/CellSteps.h"

#include <utility>

#include "tasks/toilet/ExitCellState.h"
#include "world/cells/Cell.h"

CellStep::CellStep(LocalizedString title, SubtaskType taskType, Prisoner& prisoner)
    : PrisonTaskStep(std::move(title), taskType), _prisoner(prisoner), _cell(prisoner.Cell()) {}

void CellStep::StartStep() {
    _subscriptions.Observe(_prisoner->CellEntranceTracker(), this);
    _subscriptions.Listen(_cell, _cell.OnToggle, {this, &CellStep::CheckDoor});
    CheckDoor();
}

void CellStep::CheckDoor() {
    MarkIfClosed(_cell);
}

bool CellStep::IsPrisonerInside() const {
    return IsInHisCell(*_prisoner);
}

void ToCellStep::CellEntranceTrackerChangedStatus(CellEntranceTracker&) {
    if (IsPrisonerInside()) Finish();
}

void CloseCellStep::CheckDoor() {
    _cell.IsOpened() ? SetOffscreenTarget(_cell.LeverOffScreenTarget()) : Finish();
}

void CloseCellStep::CellEntranceTrackerChangedStatus(CellEntranceTracker&) {
    if (!IsPrisonerInside()) Finish(PrisonersTaskStepStatus::Cancelled);
}

void OpenCellTaskStep::CellEntranceTrackerChangedStatus(CellEntranceTracker&) {
    if (!IsPrisonerInside()) Finish();
}
