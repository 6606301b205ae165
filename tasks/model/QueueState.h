/// A prisoner joins a queue, walks to his place in it and waits.
#pragma once

#include "characters/behavior/IPrisonerState.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class QueueController;

class QueueState final : public PrisonerTaskState {
public:
    QueueState(StateType location, Prisoner& prisoner, QueueController& queueController);

    void OnEnter() override;

private:
    void WaitInLine();

    QueueController& _queueController;
    /// Where he is walking to.
    Vec3 _place{0};
};
