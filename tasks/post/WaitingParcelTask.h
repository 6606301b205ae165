/// While this task runs, the post box has a parcel for its prisoner.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonTaskStep.h"
#include "tasks/model/SteppedPrisonersTask.h"

class PlayerObjectsInteractor;
struct TaskConfig;

class WaitingParcelTask final : public SteppedPrisonersTask {
public:
    WaitingParcelTask(const TaskConfig& config, Prisoner& prisoner, PlayerObjectsInteractor& interactor,
                      PrisonTaskSteps steps);

    void StartTask() override;
    void FailTask() override;

private:
    Ref<Prisoner> _prisoner;
    PlayerObjectsInteractor& _interactor;
};
