/*
 * Keeps the current step and the single ending of a task, and tells two separate lists of
 * observers about them. Derived tasks move the index, while CompleteTask and FailTask both lead to
 * End.
 */
#include "tasks/model/PrisonTask.h"

#include <array>

#include "foundation/config/TaskConfig.h"
#include "foundation/extensions/EnumerableExtensions.h"

namespace {

constexpr std::array TokenRewards{4, 5, 6, 7, 8};
constexpr std::array MoneyRewards{6, 8, 10, 12, 14, 16};

} // namespace

PrisonTask::PrisonTask(const TaskConfig& config, PrisonTaskSteps steps)
    : _config(config),
      _icon(config.icon),
      _title(config.taskTitle),
      _steps(std::move(steps)),
      _reward{EnumerableExtensions::RandomObject(TokenRewards), EnumerableExtensions::RandomObject(MoneyRewards)} {}

void PrisonTask::AddTaskObserver(IPrisonTaskObserver* observer) {
    _taskObservator.AddObserver(observer);
}

void PrisonTask::RemoveTaskObserver(IPrisonTaskObserver* observer) {
    // End empties the lists, so an observer that leaves afterwards is usually gone already. The
    // second test still lets one leave from within the closing notice, when the task has ended but
    // the list is full.
    if (!HasEnded() || _taskObservator.HasObserver(observer)) _taskObservator.RemoveObserver(observer);
}

void PrisonTask::AddOffScreenTargetsObserver(IPrisonTaskOffScreenTargetsObserver* observer) {
    _offScreenTargetsObservator.AddObserver(observer);
}

void PrisonTask::RemoveOffScreenTargetsObserver(IPrisonTaskOffScreenTargetsObserver* observer) {
    if (!HasEnded() || _offScreenTargetsObservator.HasObserver(observer))
        _offScreenTargetsObservator.RemoveObserver(observer);
}

void PrisonTask::CompleteTask() {
    End(_isCompleted, &IPrisonTaskObserver::PrisonTaskCompleted);
}

void PrisonTask::FailTask() {
    End(_isFailed, &IPrisonTaskObserver::PrisonTaskFailed);
}

// The index must be valid for _steps, because CurrentStep does not check it.
void PrisonTask::SetCurrentStepIndex(int index) {
    if (index == _currentStepIndex) return;
    // Copied before the index moves, since OffScreenTargets reads the current step. Going from
    // step 0 to 1, this holds the markers of step 0, and the last argument below those of step 1.
    const OffScreenTargetList previous = OffScreenTargets();
    _currentStepIndex = index;
    _taskObservator.Notify(&IPrisonTaskObserver::PrisonTaskStepChanged, *this);
    _offScreenTargetsObservator.Notify(&IPrisonTaskOffScreenTargetsObserver::PrisonTaskOffScreenTargetsChanged, *this,
                                       previous, OffScreenTargets());
}

void PrisonTask::End(bool& outcome, void (IPrisonTaskObserver::*notice)(PrisonTask&)) {
    if (HasEnded()) return;
    // Set before the notice, so an observer that ends the task again from within it is stopped by
    // the check above.
    outcome = true;
    _taskObservator.Notify(notice, *this);
    _taskObservator.RemoveAllObservers();
    _offScreenTargetsObservator.RemoveAllObservers();
    DeinitTask();
}
