/// The release flow's one link to the tasks controller.
#pragma once

#include "needs/release/ReleaseController.h"

class PrisonersGenerator;
class PrisonTask;
class TasksController;

class ReleaseTaskService final : public Object, public IReleaseTaskService {
public:
    ReleaseTaskService(PrisonersGenerator& prisonersGenerator, TasksController& tasksController);

    std::shared_ptr<ITask> GenerateReleaseTask(const std::vector<int>& unitsId) override;
    void SetTaskFirst(ITask& task) override;

private:
    void OnPrisonTaskCompleted(PrisonTask& task);

    PrisonersGenerator& _prisonersGenerator;
    TasksController& _tasksController;
    // The adapter of the latest task, shared with the caller; null before the first one and again
    // once it completes. Generating another replaces it, and the earlier task's completion is then
    // no longer passed on.
    std::shared_ptr<ITask> _currentAdapter;
};
