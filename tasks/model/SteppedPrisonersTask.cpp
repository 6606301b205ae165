/*
 * Drives a task through its steps, with one step observed at a time and its status deciding which
 * index runs next. StartStep and PrisonersTaskStepStatusChanged call each other until the task
 * completes or fails. The task keeps its own list of prisoners and passes joins and removals on to
 * its steps.
 */
#include "tasks/model/SteppedPrisonersTask.h"

#include <utility>

#include "foundation/config/TaskConfig.h"
#include "foundation/logging/DTDebug.h"
#include "platform/core/Lists.h"
#include "tasks/model/PrisonTask.h"

namespace {

void LogProgress(const char* what, const LocalizedString& title) {
    DTDebug::Log(what + title.Resolve(), DTLogLayers::SteppedPrisonersTask);
}

} // namespace

SteppedPrisonersTask::SteppedPrisonersTask(const TaskConfig& config, std::vector<Ref<Prisoner>> prisoners,
                                           PrisonTaskSteps steps, int stepIndexToAddPrisoners)
    : PrisonersTask(config, std::move(steps)),
      _prisoners(std::move(prisoners)),
      _addPrisonerBeforeStepIndex(stepIndexToAddPrisoners) {}

void SteppedPrisonersTask::StartTask() {
    StartStep(CurrentStepIndex());
}

void SteppedPrisonersTask::AddPrisoner(Prisoner& prisoner) {
    // With a limit of 2, prisoners may join during steps 0 and 1 but no longer during step 2.
    if (!CanAddPrisoner() || Contains(_prisoners, &prisoner)) return;
    _prisoners.emplace_back(prisoner);
    for (const auto& step : Steps()) step->AddPrisoner(prisoner);
    OnPrisonerAdded(prisoner);
}

void SteppedPrisonersTask::RemovePrisonersFromTask(const std::vector<Ref<Prisoner>>& prisoners) {
    // Later steps hold lists of their own, so all of them are told and not just the current one.
    for (const auto& step : Steps()) step->RemovePrisoners(prisoners);
    // Walks a reversed copy, because the loop removes from the list itself. Those who joined last
    // are reported first.
    for (const Ref<Prisoner>& prisoner : std::vector<Ref<Prisoner>>(_prisoners.rbegin(), _prisoners.rend())) {
        if (Contains(prisoners, prisoner) && RemoveFirst(_prisoners, prisoner)) OnPrisonerRemoved(*prisoner);
    }
    if (_prisoners.empty()) FailTask();
}

void SteppedPrisonersTask::StartStep(int index) {
    PrisonTaskStep& step = *Steps()[index];
    step.ResetStepStatus();
    // Index and observer are set before the step starts, because a step can finish inside
    // StartStep, for example when everybody was served beforehand.
    SetCurrentStepIndex(index);
    step.AddObserver(this);
    step.StartStep();
    LogProgress("Step started: ", step.Title());
}

void SteppedPrisonersTask::PrisonersTaskStepStatusChanged(PrisonTaskStep& step, PrisonersTaskStepStatus status) {
    if (status == PrisonersTaskStepStatus::InProgress) return;
    // StartStep adds the observer again on each run, including a return to this step after a
    // cancellation.
    step.RemoveObserver(this);
    // The display can hold a task, and so its steps, for a while after it was ended from outside.
    if (HasEnded()) return;

    const int index = CurrentStepIndex();
    if (status == PrisonersTaskStepStatus::Completed) {
        LogProgress("Step completed: ", step.Title());
        // With three steps, completing index 1 starts index 2, and completing index 2 completes
        // the task.
        return index < Count(Steps()) - 1 ? StartStep(index + 1) : CompleteTask();
    }
    if (status == PrisonersTaskStepStatus::Cancelled) {
        LogProgress("Step canceled: ", step.Title());
        // Cancelling index 2 restarts index 1. At index 0 there is nothing to go back to, so
        // control falls through to the failure.
        if (index > 0) return StartStep(index - 1);
        LogProgress("Canceled first step in task ", Title());
    }
    FailTask();
}

void SteppedPrisonersTask::PrisonersTaskStepOffScreenTargetsChanged(PrisonTaskStep&,
                                                                    const OffScreenTargetList& previous,
                                                                    const OffScreenTargetList& current) {
    _offScreenTargetsObservator.Notify(&IPrisonTaskOffScreenTargetsObserver::PrisonTaskOffScreenTargetsChanged, *this,
                                       previous, current);
}
