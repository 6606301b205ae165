/// Lets a fight break out every few tasks, and calls it off when one of its prisoners walks away first.
#pragma once

#include "needs/contracts/ITask.h"
#include "needs/fights/FightUnitHandler.h"

struct FightTaskGenerationConfig;

NAMED_ENUM(FightTaskType, Duel, Bulling);

class IFightTaskService {
public:
    Event<ITask&> OnTaskCompleted;
    /// After every task's completion or failure, a fight's too.
    Event<> OnAnyTaskCompleted;

    virtual ~IFightTaskService() = default;

    /// From its creation until it completes, fails or is cancelled.
    virtual ITask* CurrentTask() const = 0;
    virtual ITask* GenerateCombatTask(const CombatUnits& fighters, FightTaskType type) = 0;
    virtual void CancelCurrentTask() = 0;
};

class IFightTaskCancellationHandler {
public:
    virtual ~IFightTaskCancellationHandler() = default;
    virtual bool ShouldCancelTask(ITask& task, ICombatUnit& removedUnit) const = 0;
};

class IPlayerFightController {
public:
    virtual ~IPlayerFightController() = default;
    virtual bool IsInCombat() const = 0;
};

class FightController final : public Object {
public:
    FightController(std::shared_ptr<IFightUnitHandler> unitHandler,
                    std::shared_ptr<IPlayerFightController> playerFightController,
                    std::shared_ptr<IFightTaskService> taskService,
                    std::shared_ptr<IFightTaskCancellationHandler> cancellationHandler,
                    const FightTaskGenerationConfig& generationConfig);

    void TryGenerateCombatTask();

private:
    void SetNextCombatThreshold();
    void OnAnyTaskCompleted();
    void OnUnitRemoved(ICombatUnit& unit);
    bool CheckIfCanGenerateCombatTask() const;

    std::shared_ptr<IFightUnitHandler> _unitHandler;
    std::shared_ptr<IPlayerFightController> _playerFightController;
    std::shared_ptr<IFightTaskService> _taskService;
    std::shared_ptr<IFightTaskCancellationHandler> _cancellationHandler;
    const FightTaskGenerationConfig& _generationConfig;
    int _tasksToGenerateCombat = 0;
    bool _canGenerate = false;
};
