/*
 * Keeps one fight as the current one and decides when it enters the prison's tasks. A duel enters
 * after a random delay. A bullying first sends the aggressors at their target and enters when one
 * of them hits him. The adapter stands for the fight from its creation until the tasks controller
 * reports its end or it is cancelled.
 */
#include "needs/fights/FightTaskService.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "needs/bindings/PrisonTaskFactory.h"
#include "needs/fights/FightTaskAdapter.h"
#include "platform/core/Make.h"
#include "platform/core/Random.h"
#include "tasks/combat/FightTaskGenerationConfig.h"
#include "tasks/combat/StopBullingTask.h"
#include "tasks/controller/TasksController.h"

FightTaskService::FightTaskService(TasksController& tasksController, PrisonTaskFactory& taskFactory,
                                   const FightTaskGenerationConfig& config, float chaseDistance)
    : _tasksController(tasksController), _taskFactory(taskFactory), _config(config), _chaseDistance(chaseDistance) {
    tasksController.OnTaskCompleted += {this, &FightTaskService::OnPrisonTaskCompleted};
    tasksController.OnTaskFailed += {this, &FightTaskService::OnPrisonTaskEnded};
}

ITask* FightTaskService::CurrentTask() const {
    return _currentAdapter.get();
}

ITask* FightTaskService::GenerateCombatTask(const CombatUnits& fighters, FightTaskType type) {
    const auto prisoners = PrisonersAmong(fighters);
    const std::shared_ptr<FightTask> task = type == FightTaskType::Bulling
                                                ? _taskFactory.CreateStopBullingTask(prisoners)
                                                : _taskFactory.CreateStopCombatTask(prisoners, _chaseDistance);
    // Without a task nothing has been touched yet, so an earlier current task stays as it was.
    if (!task) return nullptr;

    _currentAdapter = Make<FightTaskAdapter>(task);
    if (auto* bulling = dynamic_cast<StopBullingTask*>(task.get())) {
        StartBullingPreparation(*bulling);
    } else {
        // The routine starts whatever is current when it wakes, not the task it was made for. A
        // countdown left running would start the new duel too early.
        _delayedStart.Stop();
        _delayedStart = StartDuelWithDelay();
    }
    return CurrentTask();
}

void FightTaskService::CancelCurrentTask() {
    // The task stays current meanwhile, or the aggressors who go back to chilling would start the next fight.
    CancelPendingStart();
    if (_currentAdapter) _currentAdapter->CancelTask();
    _currentAdapter = nullptr;
}

// Waits for the first blow of the bullying. Damage to anyone but the target, or from anyone but an
// aggressor of this task, is ignored.
void FightTaskService::CombatControllerOnDamageTaken(PrisonerCombatController& target, int, AttackType,
                                                     IFighter& attacker) {
    if (!_pendingBullingTask || &target != _targetCombatController) return;
    const auto* aggressor = dynamic_cast<PrisonerCombatController*>(&attacker);
    if (!aggressor || !Contains(_pendingBullingTask->Aggressors(), &aggressor->Prisoner())) return;

    // Observing ends before the fight starts, so later blows do not start it again.
    StopObservingTarget();
    target.SetCounterAttackAbility(CounterAttackAbility::None);
    target.SetBodyPosition(BodyPosition::Sitting);
    // From here on a cancel no longer stops the aggressors itself, but leaves that to the task.
    _pendingBullingTask = nullptr;
    StartTaskNow();
}

Routine FightTaskService::StartDuelWithDelay() {
    co_await RealSeconds(Random::Range(_config.minDelayBeforeStart, _config.maxDelayBeforeStart));
    if (_currentAdapter) StartTaskNow();
}

void FightTaskService::StartBullingPreparation(StopBullingTask& task) {
    // Set before anyone is sent, because the blow handler ignores all damage while no task is
    // pending.
    _pendingBullingTask = task;
    _targetCombatController = task.Target().CombatController();
    _targetCombatController->AddObserver(this);
    for (Prisoner* aggressor : task.Aggressors()) {
        // Sending one aggressor may already bring the first blow or a cancel. The task is then no
        // longer pending, and the others are not sent.
        if (_pendingBullingTask != &task) return;
        aggressor->BehaviorController().StartCombatBehavior({_targetCombatController});
    }
}

void FightTaskService::StartTaskNow() {
    _tasksController.SetCombatTask(_currentAdapter->WrappedTask());
}

void FightTaskService::CancelPendingStart() {
    _delayedStart.Stop();
    StopObservingTarget();
    // Cleared before the aggressors are stopped, so that calls made meanwhile find nothing
    // pending.
    const StopBullingTask* pending = std::exchange(_pendingBullingTask, nullptr);
    if (!pending) return;
    for (Prisoner* aggressor : pending->Aggressors()) {
        if (aggressor) aggressor->BehaviorController().StopCombatBehavior();
    }
}

void FightTaskService::StopObservingTarget() {
    // The field is emptied first, which makes a second call harmless.
    if (PrisonerCombatController* target = std::exchange(_targetCombatController, nullptr))
        target->RemoveObserver(this);
}

bool FightTaskService::IsCurrent(const PrisonTask& task) const {
    return _currentAdapter && _currentAdapter->WrappedTask().get() == &task;
}

void FightTaskService::OnPrisonTaskCompleted(PrisonTask& task) {
    // Raised while the adapter is still held, so that listeners receive a live task.
    if (IsCurrent(task)) OnTaskCompleted(*_currentAdapter);
    OnPrisonTaskEnded(task);
}

void FightTaskService::OnPrisonTaskEnded(PrisonTask& task) {
    // Dropped before the event, so that a listener who asks for the current task finds none and
    // can start a new fight. The end of an unrelated task raises the event too, but leaves the
    // fight alone.
    if (IsCurrent(task)) _currentAdapter = nullptr;
    OnAnyTaskCompleted();
}
