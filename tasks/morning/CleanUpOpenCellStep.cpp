/*
 * Marks the cell's lever while the prisoner is outside, and takes the result of the step from the
 * cleaning events that his behavior controller sends.
 */
#include "tasks/morning/CleanUpOpenCellStep.h"

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "foundation/tracking/CellEntranceTracker.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/morning/CleanCellState.h"
#include "world/cells/Cell.h"

void CleanUpOpenCellStep::StartStep() {
    OpenCellTaskStep::StartStep();
    _subscriptions.ObserveBehavior(*_prisoner, this);
}

void CleanUpOpenCellStep::CellEntranceTrackerChangedStatus(CellEntranceTracker&) {
    // Chosen anew at each change, so the lever is marked again if he walks out before he starts.
    // Null leaves nothing marked.
    SetOffscreenTarget(IsPrisonerInside() ? nullptr : _cell.LeverOffScreenTarget());
}

void CleanUpOpenCellStep::BehaviorControllerSentEvent(PrisonerBehaviorController&, const IBehaviorEvent& event) {
    if (event.As<CellCleanStateEvents::OnStartCleaning>()) Finish();
    if (event.As<CellCleanStateEvents::OnCleaningCanceledEvent>()) Finish(PrisonersTaskStepStatus::Cancelled);
}
