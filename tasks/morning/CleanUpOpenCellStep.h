/// The player lets a prisoner into his cell. The step is done when he starts sweeping.
#pragma once

#include "characters/behavior/PrisonerBehaviorController.h"
#include "tasks/rest/CellSteps.h"

class CellEntranceTracker;
class IBehaviorEvent;

class CleanUpOpenCellStep final : public OpenCellTaskStep, public IPrisonerBehaviorEventsObserver {
public:
    using OpenCellTaskStep::OpenCellTaskStep;

    void StartStep() override;

private:
    void CellEntranceTrackerChangedStatus(CellEntranceTracker& tracker) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;
};
