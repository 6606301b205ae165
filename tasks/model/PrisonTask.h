/// What the display shows as one card: a title, an icon, steps and a reward.
#pragma once

#include <utility>

#include "foundation/patterns/Observator.h"
#include "platform/core/NamedEnum.h"
#include "platform/core/Object.h"
#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"
#include "tasks/model/PrisonTaskStep.h"

class PrisonTask;
struct TaskConfig;

NAMED_ENUM(TaskCategory, Regular, Fighting, Rehabilitation);

struct PrisonTaskReward {
    int tokens = 0;
    int money = 0;
};

class IPrisonTaskObserver {
public:
    virtual ~IPrisonTaskObserver() = default;

    virtual void PrisonTaskStepChanged(PrisonTask& /*task*/) {}
    virtual void PrisonTaskCompleted(PrisonTask& /*task*/) {}
    virtual void PrisonTaskFailed(PrisonTask& /*task*/) {}
};

class IPrisonTaskOffScreenTargetsObserver {
public:
    virtual ~IPrisonTaskOffScreenTargetsObserver() = default;

    virtual void PrisonTaskOffScreenTargetsChanged(PrisonTask& /*task*/, const OffScreenTargetList& /*previous*/,
                                                   const OffScreenTargetList& /*current*/) {}
};

/// Made with `Make`. Whoever needs a task after it has ended keeps `Share(&task)`.
class PrisonTask : public Object {
public:
    const Sprite& Icon() const { return _icon; }
    void SetIcon(Sprite icon) { _icon = std::move(icon); }
    const LocalizedString& Title() const { return _title; }
    void SetTitle(LocalizedString title) { _title = std::move(title); }
    /// Empty for most tasks.
    const LocalizedString& ViewLabel() const { return _viewLabel; }
    void SetViewLabel(LocalizedString label) { _viewLabel = std::move(label); }
    ::TaskCategory TaskCategory() const { return _taskCategory; }
    void SetTaskCategory(::TaskCategory category) { _taskCategory = category; }

    const TaskConfig& Config() const { return _config; }
    const PrisonTaskSteps& Steps() const { return _steps; }
    int CurrentStepIndex() const { return _currentStepIndex; }
    PrisonTaskStep& CurrentStep() const { return *_steps[_currentStepIndex]; }
    /// Those of the current step.
    const OffScreenTargetList& OffScreenTargets() const { return CurrentStep().OffScreenTargets(); }
    PrisonTaskReward Reward() const { return _reward; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsFailed() const { return _isFailed; }
    bool HasEnded() const { return _isCompleted || _isFailed; }

    // An ended task has no observers, and removing one from it does nothing.
    void AddTaskObserver(IPrisonTaskObserver* observer);
    void RemoveTaskObserver(IPrisonTaskObserver* observer);
    void AddOffScreenTargetsObserver(IPrisonTaskOffScreenTargetsObserver* observer);
    void RemoveOffScreenTargetsObserver(IPrisonTaskOffScreenTargetsObserver* observer);

    virtual void StartTask() = 0;
    virtual void DeinitTask() = 0;
    // A task ends once: a second call of either does nothing.
    virtual void CompleteTask();
    virtual void FailTask();

protected:
    /// Draws the reward, and takes the configuration's title and icon. The configuration outlives the task.
    PrisonTask(const TaskConfig& config, PrisonTaskSteps steps);

    void SetCurrentStepIndex(int index);

    Observator<IPrisonTaskOffScreenTargetsObserver> _offScreenTargetsObservator;

private:
    void End(bool& outcome, void (IPrisonTaskObserver::*notice)(PrisonTask&));

    const TaskConfig& _config;
    Sprite _icon;
    LocalizedString _title;
    LocalizedString _viewLabel;
    ::TaskCategory _taskCategory = ::TaskCategory::Regular;
    PrisonTaskSteps _steps;
    PrisonTaskReward _reward;
    int _currentStepIndex = 0;
    bool _isCompleted = false;
    bool _isFailed = false;
    Observator<IPrisonTaskObserver> _taskObservator;
};
