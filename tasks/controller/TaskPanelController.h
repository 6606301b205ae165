/// Drives the task card through one animation at a time: show the head task, play completions, hide.
#pragma once

#include <deque>
#include <memory>

#include "platform/core/Callback.h"
#include "platform/core/Object.h"

class GUITaskPanel;
class PrisonTask;
class TasksController;

class TaskPanelController final : public Object {
public:
    void Init(TasksController& tasksController, GUITaskPanel& taskPanel);

private:
    void OnTaskCreated(PrisonTask& task);
    void OnSpecificTaskCreated(PrisonTask& task);
    void OnTaskStartedBehindOrder(PrisonTask& task);
    void OnTaskCompleted(PrisonTask& task);
    void OnTaskFailed(PrisonTask& task);
    void OnTaskUpdated(PrisonTask& task);

    void RunIfIdle(Callback<> action);
    void OnActionDone();

    // An action is a chain of these, which ends in `OnActionDone`.
    void ShowWithHide(std::shared_ptr<PrisonTask> task);
    void SayEndedThenShowNext();
    void ShowNext();
    void ProcessCompletedTasks();
    void PlayCompletion();

    TasksController* _tasksController = nullptr;
    GUITaskPanel* _taskPanel = nullptr;
    std::shared_ptr<PrisonTask> _currentTask;
    /// While completions are played, this can be another than the current one.
    std::shared_ptr<PrisonTask> _shownTask;
    std::deque<std::shared_ptr<PrisonTask>> _completedTasksQueue;
    /// Failed while it was on the card, and not yet said.
    std::shared_ptr<PrisonTask> _endedOnCard;
    bool _isRunning = false;
};
