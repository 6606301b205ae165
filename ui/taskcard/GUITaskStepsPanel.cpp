/*
 * Shows how far a task has got. `SetTask` picks how many dots are in use and `UpdateSteps` colours
 * them, so a new task needs both.
 */
#include "ui/taskcard/GUITaskStepsPanel.h"

#include "platform/canvas/Label.h"
#include "tasks/model/PrisonTask.h"

void GUITaskStepView::SetState(StepState state) {
    completeImage->SetActive(state == StepState::Completed);
    inProgressImage->SetActive(state == StepState::InProgress);
    pendingImage->SetActive(state == StepState::Pending);
}

void GUITaskStepsPanel::SetTask(const PrisonTask& task) {
    for (int i = 0; i < Count(stepsViews); ++i) stepsViews[i]->Node().SetActive(i < Count(task.Steps()));
}

void GUITaskStepsPanel::UpdateSteps(const PrisonTask& task) {
    const int stepsCount = Count(task.Steps());
    // A completed task puts the index past the end: with three steps it is 3, so every dot is
    // completed and the title stays that of step 2. A task needs at least one step, or the title's
    // index would be -1.
    const int current = task.IsCompleted() ? stepsCount : task.CurrentStepIndex();
    stepLabel->SetText(task.Steps().at(std::min(current, stepsCount - 1))->Title());
    for (int i = 0; i < stepsCount; ++i) {
        stepsViews.at(i)->SetState(i < current    ? StepState::Completed
                                   : i == current ? StepState::InProgress
                                                  : StepState::Pending);
    }
}
