/*
 * Decides when prisoners start a fight. Completed tasks count down a random threshold, and
 * reaching zero permits generation until the fight service reports its own task completed, which
 * draws a new threshold. While permitted, an attempt is made whenever a unit is added, a task
 * completes or a fight is cancelled.
 */
#include "needs/fights/FightController.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "tasks/combat/FightTaskGenerationConfig.h"

FightController::FightController(std::shared_ptr<IFightUnitHandler> unitHandler,
                                 std::shared_ptr<IPlayerFightController> playerFightController,
                                 std::shared_ptr<IFightTaskService> taskService,
                                 std::shared_ptr<IFightTaskCancellationHandler> cancellationHandler,
                                 const FightTaskGenerationConfig& generationConfig)
    : _unitHandler(std::move(unitHandler)),
      _playerFightController(std::move(playerFightController)),
      _taskService(std::move(taskService)),
      _cancellationHandler(std::move(cancellationHandler)),
      _generationConfig(generationConfig) {
    _unitHandler->OnFightUnitAdded += {this, &FightController::TryGenerateCombatTask};
    _unitHandler->OnFightUnitRemoved += {this, &FightController::OnUnitRemoved};
    _taskService->OnAnyTaskCompleted += {this, &FightController::OnAnyTaskCompleted};
    _taskService->OnTaskCompleted += {this, &FightController::SetNextCombatThreshold};
    SetNextCombatThreshold();
}

void FightController::TryGenerateCombatTask() {
    if (!CheckIfCanGenerateCombatTask()) return;
    const FightTaskType type = EnumerableExtensions::RandomObject(EnumValues<FightTaskType>());
    _taskService->GenerateCombatTask(_unitHandler->GetReadyForFightUnits(), type);
}

void FightController::SetNextCombatThreshold() {
    _tasksToGenerateCombat =
        Random::Range(_generationConfig.minTaskToGeneration, _generationConfig.maxTaskToGeneration);
    _canGenerate = false;
}

void FightController::OnAnyTaskCompleted() {
    // Tasks that finish during a fight neither count towards the next one nor trigger an attempt.
    if (_taskService->CurrentTask()) return;
    // With a threshold of 3, the third completion brings the counter to 0 and permits a fight. The
    // first test then stops the counter from going below zero.
    if (_tasksToGenerateCombat > 0 && --_tasksToGenerateCombat == 0) _canGenerate = true;
    TryGenerateCombatTask();
}

void FightController::OnUnitRemoved(ICombatUnit& unit) {
    ITask* task = _taskService->CurrentTask();
    if (!task || !_cancellationHandler->ShouldCancelTask(*task, unit)) return;
    // The permission is not withdrawn here, so the attempt that follows can replace the cancelled
    // fight at once.
    _taskService->CancelCurrentTask();
    TryGenerateCombatTask();
}

bool FightController::CheckIfCanGenerateCombatTask() const {
    return _canGenerate && !_taskService->CurrentTask() && !_playerFightController->IsInCombat() &&
           _unitHandler->HaveUnitsReadyForFight();
}
