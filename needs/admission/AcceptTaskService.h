/// The admission flow's one link to the tasks controller.
#pragma once

#include "needs/admission/AcceptController.h"

class PrisonTask;
class TasksController;

class AcceptTaskService final : public Object, public IAcceptTaskService {
public:
    explicit AcceptTaskService(TasksController& tasksController);

    std::shared_ptr<ITask> GenerateAcceptTask(const Acceptables& units) override;
    void SetTaskFirst(ITask& task) override;

private:
    void OnPrisonTaskCompleted(PrisonTask& task);

    TasksController& _tasksController;
    // Null until a task is generated and again once it completes. A failed generation leaves the
    // former adapter in place, and a later success replaces it.
    std::shared_ptr<ITask> _currentAdapter;
};
