/// The rehabilitation flow's one link to the tasks controller.
#pragma once

#include "needs/rehabilitation/IRehabilitationTaskHandler.h"
#include "needs/rehabilitation/RehabilitationController.h"

class PrisonTask;
class TasksController;

class RehabilitationTaskService final : public Object, public IRehabilitationTaskService {
public:
    RehabilitationTaskService(TasksController& tasksController,
                              std::shared_ptr<IRehabilitationTaskHandler> taskHandler);

    /// None while the room's door is open, as the task starts when it opens.
    std::shared_ptr<ITask> GenerateRehabilitationTask(const RehabilitationUnits& units,
                                                      IRehabilitationObject& object) override;
    void SetTaskFirst(ITask& task);

private:
    void OnRehabilitationStarted(ITask& task);
    void OnRehabilitationEnded(ITask& task);
    void OnPrisonTaskCompleted(PrisonTask& task);

    TasksController& _tasksController;
    std::shared_ptr<IRehabilitationTaskHandler> _taskHandler;
    std::shared_ptr<ITask> _currentAdapter;
};
