/*
 * Keeps tasks in a list with at most one of them current, and takes each out when it completes or
 * is cancelled. A task that arrives while none is current becomes current at once. The others wait
 * until they are put first or chosen directly, or until the current one is dropped and they stand
 * at the front.
 */
#include "devtools/bench/TaskOrderController.h"

#include <utility>

#include "platform/core/Lists.h"

namespace Prototypes::Needs::Scripts {

void TaskOrderController::RegisterTask(ITask& task) {
    _tasks.push_back(&task);
    task.OnCompleted += {this, [this, &task] { Drop(task, true); }};
    task.OnCancelled += {this, [this, &task] { Drop(task, false); }};
    if (!_currentTask) SetCurrentTask(task);
}

void TaskOrderController::RegisterCombatTask(ITask& task) {
    _combatTask = &task;
    RegisterTask(task);
    SetTaskFirst(task);
}

void TaskOrderController::SetAsFirstNonCombat(ITask& task) {
    if (_combatTask) {
        // Only the order changes, not the current task: with the fight F in [F, A, B] and B given,
        // the list becomes [F, B, A].
        MoveTo(1, task);
    } else {
        SetTaskFirst(task);
    }
}

void TaskOrderController::SetTaskFirst(ITask& task) {
    if (MoveTo(0, task)) SetCurrentTask(task);
}

void TaskOrderController::SetCurrentTask(ITask& task) {
    if (_currentTask == &task) return;
    if (ITask* previous = std::exchange(_currentTask, &task)) previous->SetAsCurrentTask(false);
    task.SetAsCurrentTask(true);
    OnCurrentTaskChanged();
}

bool TaskOrderController::MoveTo(int index, ITask& task) {
    if (!RemoveFirst(_tasks, &task)) return false;
    _tasks.insert(_tasks.begin() + std::min(index, Count(_tasks)), &task);
    return true;
}

void TaskOrderController::Drop(ITask& task, bool isCompleted) {
    RemoveFirst(_tasks, &task);
    if (_combatTask == &task) _combatTask = nullptr;
    if (_currentTask == &task) _currentTask = nullptr;
    // Comes before the next task is chosen, so a task that a handler registers becomes current
    // itself if none is.
    if (isCompleted) OnTaskCompleted(task);
    if (!_currentTask && !_tasks.empty()) SetCurrentTask(*_tasks.front());
}

} // namespace Prototypes::Needs::Scripts
