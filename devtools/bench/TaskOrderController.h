/// Keeps the bench's tasks in order, with a fight first, and marks the current one.
#pragma once

#include "needs/contracts/ITask.h"

namespace Prototypes::Needs::Scripts {

class TaskOrderController final : public Object {
public:
    Event<> OnCurrentTaskChanged;
    Event<ITask&> OnTaskCompleted;

    void RegisterTask(ITask& task);
    void RegisterCombatTask(ITask& task);
    void SetAsFirstNonCombat(ITask& task);
    void SetTaskFirst(ITask& task);
    void SetCurrentTask(ITask& task);

private:
    bool MoveTo(int index, ITask& task);
    void Drop(ITask& task, bool isCompleted);

    std::vector<ITask*> _tasks;
    ITask* _currentTask = nullptr;
    ITask* _combatTask = nullptr;
};

} // namespace Prototypes::Needs::Scripts
