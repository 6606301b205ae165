/*
 * Runs a fight through an inner task over the same steps, whose events the observer methods repeat
 * as this task's own.
 */
#include "tasks/combat/FightTask.h"

#include <utility>

#include "foundation/config/TaskConfig.h"
#include "platform/core/Make.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/SteppedPrisonersTask.h"

FightTask::FightTask(Sprite icon, const TaskConfig& config, std::shared_ptr<PrisonTaskStep> step,
                     const std::vector<Ref<Prisoner>>& aggressors, Prisoner& target)
    : PrisonersTask(config, {std::move(step)}),
      _steppedPrisonersTask(Make<SteppedPrisonersTask>(config, aggressors, Steps(), 1)),
      _fighters(aggressors) {
    // The target goes in last, behind the aggressors; StopBullingTask and StopFightTask rely on
    // that when they use back() and front().
    _fighters.emplace_back(target);
    SetIcon(std::move(icon));
    SetTaskCategory(::TaskCategory::Fighting);
}

void FightTask::StartTask() {
    _isStarted = true;
    // Registered before the start, so that nothing the inner task reports while starting is
    // missed.
    _steppedPrisonersTask->AddTaskObserver(this);
    _steppedPrisonersTask->StartTask();
}

void FightTask::DeinitTask() {
    // A fight called off before its start has no observer to remove.
    if (_isStarted) _steppedPrisonersTask->RemoveTaskObserver(this);
    _steppedPrisonersTask->DeinitTask();
}
