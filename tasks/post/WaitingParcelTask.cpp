#include "tasks/post/WaitingParcelTask.h"

#include <utility>

#include "foundation/config/TaskConfig.h"
#include "player/interaction/PlayerObjectsInteractor.h"

WaitingParcelTask::WaitingParcelTask(const TaskConfig& config, Prisoner& prisoner, PlayerObjectsInteractor& interactor,
                                     PrisonTaskSteps steps)
    : SteppedPrisonersTask(config, {&prisoner}, std::move(steps), 1), _prisoner(prisoner), _interactor(interactor) {}

void WaitingParcelTask::StartTask() {
    SteppedPrisonersTask::StartTask();
    _interactor.AddPrisonerWaitingForParcel(*_prisoner);
}

void WaitingParcelTask::FailTask() {
    _interactor.RemovePrisonerWaitingForParcel(*_prisoner);
    SteppedPrisonersTask::FailTask();
}
