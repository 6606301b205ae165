/// Makes the fight task and holds it back from the list: a duel for some seconds, a bullying until the first blow.
#pragma once

#include "characters/combat/PrisonerCombatController.h"
#include "needs/fights/FightController.h"
#include "platform/routines/Routine.h"

class FightTaskAdapter;
class PrisonTask;
class PrisonTaskFactory;
class StopBullingTask;
class TasksController;

// Observes the combat controller of the bullied prisoner from the start of the preparation until
// the first blow or a cancel. The tasks controller's events tell it when a fight is over.
class FightTaskService final : public Object, public IFightTaskService, public IPrisonerCombatControllerObserver {
public:
    FightTaskService(TasksController& tasksController, PrisonTaskFactory& taskFactory,
                     const FightTaskGenerationConfig& config, float chaseDistance);

    ITask* CurrentTask() const override;
    ITask* GenerateCombatTask(const CombatUnits& fighters, FightTaskType type) override;
    void CancelCurrentTask() override;

    void CombatControllerOnDamageTaken(PrisonerCombatController& target, int damage, AttackType attackType,
                                       IFighter& attacker) override;

private:
    Routine StartDuelWithDelay();
    void StartBullingPreparation(StopBullingTask& task);
    void StartTaskNow();
    void CancelPendingStart();
    void StopObservingTarget();
    bool IsCurrent(const PrisonTask& task) const;
    void OnPrisonTaskCompleted(PrisonTask& task);
    void OnPrisonTaskEnded(PrisonTask& task);

    TasksController& _tasksController;
    PrisonTaskFactory& _taskFactory;
    const FightTaskGenerationConfig& _config;
    float _chaseDistance;
    // Null while no fight is current. Its wrapped task is what `IsCurrent` compares by address.
    std::shared_ptr<FightTaskAdapter> _currentAdapter;
    // The countdown of a duel. It is stopped before another one replaces it and on a cancel.
    Routine _delayedStart;
    // Set when the aggressors are sent, and cleared by the first blow or a cancel. A duel never
    // sets it.
    Ref<StopBullingTask> _pendingBullingTask;
    // Non-null while this service is registered as its observer.
    Ref<PrisonerCombatController> _targetCombatController;
};
