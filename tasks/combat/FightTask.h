/// A fight that the player has to end. It mirrors an inner task over the same steps.
#pragma once

#include <memory>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "platform/pictures/Sprite.h"
#include "tasks/model/PrisonTask.h"
#include "tasks/model/PrisonersTask.h"

class PrisonTaskStep;
class SteppedPrisonersTask;
struct TaskConfig;

class FightTask : public PrisonersTask, public IPrisonTaskObserver {
public:
    /// Everybody who takes part.
    const std::vector<Ref<Prisoner>>& Fighters() const { return _fighters; }
    /// Until then the fight can still be called off.
    bool IsStarted() const { return _isStarted; }

    void StartTask() override;
    void DeinitTask() override;

protected:
    FightTask(Sprite icon, const TaskConfig& config, std::shared_ptr<PrisonTaskStep> step,
              const std::vector<Ref<Prisoner>>& aggressors, Prisoner& target);

private:
    void PrisonTaskStepChanged(PrisonTask& task) override { SetCurrentStepIndex(task.CurrentStepIndex()); }
    void PrisonTaskCompleted(PrisonTask&) override { CompleteTask(); }
    void PrisonTaskFailed(PrisonTask&) override { FailTask(); }

    std::shared_ptr<SteppedPrisonersTask> _steppedPrisonersTask;
    std::vector<Ref<Prisoner>> _fighters;
    bool _isStarted = false;
};
