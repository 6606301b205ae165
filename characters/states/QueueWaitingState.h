/// A prisoner moves up in a queue until he is first.
#pragma once

#include "characters/states/PrisonerState.h"

class QueueController;

class QueueWaitingState final : public PrisonerState {
public:
    QueueWaitingState(Prisoner& prisoner, QueueController& queueController, Callback<> onComplete);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnQueueUpdated();
    void OnArrived();
    void FaceAhead();
    void CompleteIfFirst();

    Ref<QueueController> _queueController;
    Callback<> _onComplete;
    bool _isActive = false;
};
