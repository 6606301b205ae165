/// Runs its steps in order: on at `Completed`, one back at `Cancelled`, and to failure at `Failed`.
#pragma once

#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "platform/core/Event.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/PrisonersTask.h"

struct TaskConfig;

class SteppedPrisonersTask : public PrisonersTask, public IPrisonTaskStepObserver {
public:
    /// Prisoners may join while the current step's index is below `stepIndexToAddPrisoners`.
    SteppedPrisonersTask(const TaskConfig& config, std::vector<Ref<Prisoner>> prisoners, PrisonTaskSteps steps,
                         int stepIndexToAddPrisoners);

    Event<Prisoner&> OnPrisonerRemoved;
    Event<Prisoner&> OnPrisonerAdded;

    void StartTask() override;
    void DeinitTask() override {}
    std::vector<Ref<Prisoner>> GetPrisoners() const override { return _prisoners; }

    bool CanAddPrisoner() const { return CurrentStepIndex() < _addPrisonerBeforeStepIndex; }
    void AddPrisoner(Prisoner& prisoner);
    /// The task fails when nobody is left.
    void RemovePrisonersFromTask(const std::vector<Ref<Prisoner>>& prisoners);

private:
    void StartStep(int index);
    void PrisonersTaskStepStatusChanged(PrisonTaskStep& step, PrisonersTaskStepStatus status) override;
    void PrisonersTaskStepOffScreenTargetsChanged(PrisonTaskStep& step, const OffScreenTargetList& previous,
                                                  const OffScreenTargetList& current) override;

    std::vector<Ref<Prisoner>> _prisoners;
    int _addPrisonerBeforeStepIndex;
};
