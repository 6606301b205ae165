#include "tasks/post/WaitingParcelTask.h"

#include <utility>

#include "foundation/config/TaskConfig.h"
#include "platform/scene/Scene.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Parcel.h"

WaitingParcelTask::WaitingParcelTask(const TaskConfig& config, Prisoner& prisoner, PlayerObjectsInteractor& interactor,
                                     PrisonTaskSteps steps)
    : SteppedPrisonersTask(config, {&prisoner}, std::move(steps), 1), _prisoner(prisoner), _interactor(interactor) {}

void WaitingParcelTask::StartTask() {
    // He would take an earlier parcel of his for this one, and then refuse the one that the task is waiting for.
    for (Parcel* parcel : Scene::FindAll<Parcel>()) {
        if (parcel->Owner() == _prisoner) parcel->Disown();
    }
    SteppedPrisonersTask::StartTask();
    _interactor.AddPrisonerWaitingForParcel(*_prisoner);
}

void WaitingParcelTask::FailTask() {
    _interactor.RemovePrisonerWaitingForParcel(*_prisoner);
    SteppedPrisonersTask::FailTask();
}
