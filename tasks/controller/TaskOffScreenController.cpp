#include "tasks/controller/TaskOffScreenController.h"

#include <utility>

#include "platform/core/Lists.h"
#include "tasks/controller/TasksController.h"
#include "ui/markers/OffScreenTarget.h"

void TaskOffScreenController::Init(TasksController& tasksController) {
    _tasksController = &tasksController;
    tasksController.OnTaskCreated += {this, &TaskOffScreenController::OnTaskCreated};
    tasksController.OnCombatTaskCreated += {this, &TaskOffScreenController::FollowHeadTask};
    tasksController.OnTaskStartedBehindOrder += {this, &TaskOffScreenController::OnTaskStartedBehindOrder};
    tasksController.OnTaskCompleted += {this, &TaskOffScreenController::OnTaskEnded};
    tasksController.OnTaskFailed += {this, &TaskOffScreenController::OnTaskEnded};
}

void TaskOffScreenController::PrisonTaskOffScreenTargetsChanged(PrisonTask&, const OffScreenTargetList&,
                                                                const OffScreenTargetList& current) {
    Light(current);
}

void TaskOffScreenController::OnTaskCreated() {
    if (!_currentTask) FollowHeadTask();
}

void TaskOffScreenController::OnTaskStartedBehindOrder(PrisonTask& task) {
    if (&task == _tasksController->HeadTask()) FollowHeadTask();
}

void TaskOffScreenController::OnTaskEnded(PrisonTask& task) {
    if (&task == _currentTask) FollowHeadTask();
}

void TaskOffScreenController::FollowHeadTask() {
    if (_currentTask) _currentTask->RemoveOffScreenTargetsObserver(this);
    _currentTask = _tasksController->HeadTask();
    if (_currentTask) _currentTask->AddOffScreenTargetsObserver(this);
    Light(_currentTask ? _currentTask->OffScreenTargets() : OffScreenTargetList{});
}

void TaskOffScreenController::Light(OffScreenTargetList targets) {
    for (const Ref<OffScreenTarget>& target : _litTargets) {
        if (target && !Contains(targets, target)) target->SetVisible(false);
    }
    _litTargets = std::move(targets);
    for (const Ref<OffScreenTarget>& target : _litTargets) {
        if (target) target->SetVisible(true);
    }
}
