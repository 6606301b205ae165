#include "tasks/controller/TaskPanelController.h"

#include <utility>

#include "platform/core/Make.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonTask.h"
#include "ui/taskcard/GUITaskPanel.h"

void TaskPanelController::Init(TasksController& tasksController, GUITaskPanel& taskPanel) {
    _tasksController = &tasksController;
    _taskPanel = &taskPanel;
    tasksController.OnTaskCreated += {this, &TaskPanelController::OnTaskCreated};
    tasksController.OnCombatTaskCreated += {this, &TaskPanelController::OnSpecificTaskCreated};
    tasksController.OnTaskStartedBehindOrder += {this, &TaskPanelController::OnTaskStartedBehindOrder};
    tasksController.OnTaskCompleted += {this, &TaskPanelController::OnTaskCompleted};
    tasksController.OnTaskFailed += {this, &TaskPanelController::OnTaskFailed};
    tasksController.OnTaskUpdated += {this, &TaskPanelController::OnTaskUpdated};
}

void TaskPanelController::OnTaskCreated(PrisonTask& task) {
    if (!_currentTask) OnSpecificTaskCreated(task);
}

void TaskPanelController::OnSpecificTaskCreated(PrisonTask& task) {
    RunIfIdle({this, [this, &task] { ShowWithHide(Share(&task)); }});
}

void TaskPanelController::OnTaskStartedBehindOrder(PrisonTask& task) {
    if (&task == _tasksController->HeadTask()) OnSpecificTaskCreated(task);
}

void TaskPanelController::OnTaskCompleted(PrisonTask& task) {
    _completedTasksQueue.push_back(Share(&task));
    RunIfIdle({this, &TaskPanelController::ProcessCompletedTasks});
}

void TaskPanelController::OnTaskFailed(PrisonTask& task) {
    if (&task != _currentTask.get()) return;
    if (_currentTask == _shownTask) _endedOnCard = _currentTask;
    _currentTask = nullptr;
    RunIfIdle({this, &TaskPanelController::SayEndedThenShowNext});
}

void TaskPanelController::OnTaskUpdated(PrisonTask& task) {
    if (&task == _currentTask.get() && !_isRunning) _taskPanel->UpdateStepsLabel(task);
}

void TaskPanelController::RunIfIdle(Callback<> action) {
    if (!std::exchange(_isRunning, true)) action();
}

// Catches up with what happened during the animation. A completion heard meanwhile is played now: waiting for the next
// one could leave a finished task on the card for as long as nothing else ends. The card's own task that ended is said
// first, while the card still shows it: the completions put other tasks on the card, and the note would be lost.
void TaskPanelController::OnActionDone() {
    _isRunning = false;
    if (_currentTask && _currentTask->IsFailed()) {
        if (_currentTask == _shownTask) _endedOnCard = _currentTask;
        _currentTask = nullptr;
    }
    if (_endedOnCard != _shownTask) _endedOnCard = nullptr;
    if (_endedOnCard) return RunIfIdle({this, &TaskPanelController::SayEndedThenShowNext});
    if (!_completedTasksQueue.empty()) return RunIfIdle({this, &TaskPanelController::ProcessCompletedTasks});
    const PrisonTask* head = _tasksController->HeadTask();
    // A task can be put at the head while the card is busy, and its turn to be shown would otherwise never come.
    const bool isHeadUnseen = head && head != _currentTask.get();
    if (isHeadUnseen || (!_currentTask && (head || _shownTask)))
        return RunIfIdle({this, &TaskPanelController::ShowNext});
    if (_currentTask) _taskPanel->UpdateStepsLabel(*_currentTask);
}

void TaskPanelController::ShowWithHide(std::shared_ptr<PrisonTask> task) {
    _taskPanel->HideTask({this, [this, task] {
                              _currentTask = _shownTask = task;
                              _taskPanel->SetTask(*task);
                              _taskPanel->ShowTask({this, &TaskPanelController::OnActionDone});
                          }});
}

// Nobody would know why the card changed, or that it paid nothing.
void TaskPanelController::SayEndedThenShowNext() {
    _endedOnCard = nullptr;
    _taskPanel->ShowTaskEnded({this, &TaskPanelController::ShowNext});
}

void TaskPanelController::ShowNext() {
    if (PrisonTask* head = _tasksController->HeadTask()) return ShowWithHide(Share(head));
    _shownTask = nullptr;
    _taskPanel->HideTask({this, &TaskPanelController::OnActionDone});
}

void TaskPanelController::ProcessCompletedTasks() {
    if (_completedTasksQueue.empty()) return ShowNext();
    const std::shared_ptr<PrisonTask> task = _completedTasksQueue.front();
    _completedTasksQueue.pop_front();
    if (task == _shownTask) return PlayCompletion();
    _taskPanel->HideTask({this, [this, task] {
                              _shownTask = task;
                              _taskPanel->ChangeTask(*task, {this, &TaskPanelController::PlayCompletion});
                          }});
}

void TaskPanelController::PlayCompletion() {
    _taskPanel->UpdateStepsLabel(*_shownTask);
    _taskPanel->CompleteTask({this, [this] {
                                  if (_shownTask == _currentTask) _currentTask = nullptr;
                                  _taskPanel->HideTask({this, &TaskPanelController::ProcessCompletedTasks});
                              }});
}
