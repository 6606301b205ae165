/// Lights the markers of the head task's current step, and no others.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "tasks/model/PrisonTask.h"
#include "tasks/model/PrisonTaskStep.h"

class TasksController;

class TaskOffScreenController final : public Object, public IPrisonTaskOffScreenTargetsObserver {
public:
    void Init(TasksController& tasksController);

private:
    void PrisonTaskOffScreenTargetsChanged(PrisonTask& task, const OffScreenTargetList& previous,
                                           const OffScreenTargetList& current) override;
    void OnTaskCreated();
    void OnTaskStartedBehindOrder(PrisonTask& task);
    void OnTaskEnded(PrisonTask& task);
    void FollowHeadTask();
    void Light(OffScreenTargetList targets);

    TasksController* _tasksController = nullptr;
    Ref<PrisonTask> _currentTask;
    OffScreenTargetList _litTargets;
};
