/// Binds the fight controller to the prison.
#pragma once

#include "needs/fights/FightController.h"

class PlayerCombatController;
class PrisonTaskFactory;
class TasksController;

// Keeps what the parts need until `Create` joins them, and afterwards gives access to the same
// shared parts that the controller uses.
class FightControllerFactory {
public:
    FightControllerFactory(TasksController& tasksController, PrisonTaskFactory& taskFactory,
                           PlayerCombatController& playerCombatController,
                           const FightTaskGenerationConfig& generationConfig, float chaseDistance,
                           std::shared_ptr<FightUnitHandler> existingUnitHandler = nullptr);

    /// The controller owns its parts; the factory may go.
    std::shared_ptr<FightController> Create();

    // After `Create`.
    const std::shared_ptr<FightUnitHandler>& UnitHandler() const { return _unitHandler; }
    const std::shared_ptr<IFightTaskService>& TaskService() const { return _taskService; }
    const std::shared_ptr<IFightTaskCancellationHandler>& CancellationHandler() const { return _cancellationHandler; }

private:
    TasksController& _tasksController;
    PrisonTaskFactory& _taskFactory;
    PlayerCombatController& _playerCombatController;
    // Stored by reference here, in the task service and in the controller, so the settings must
    // outlive all three.
    const FightTaskGenerationConfig& _generationConfig;
    float _chaseDistance;
    // The concrete class, not the interface. While it is null, `Create` has still to make one; a
    // handler given from outside is used as it is.
    std::shared_ptr<FightUnitHandler> _unitHandler;
    // Null until `Create` fills it.
    std::shared_ptr<IFightTaskService> _taskService;
    std::shared_ptr<IFightTaskCancellationHandler> _cancellationHandler;
};
