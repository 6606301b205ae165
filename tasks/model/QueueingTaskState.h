/// A state in which the prisoner queues to be served. He leaves the queue when it exits.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"
#include "world/places/QueueController.h"

class QueueingTaskState : public ResumableTaskState, public IQueueControllerObserver {
public:
    void OnExit() override;

protected:
    using ResumableTaskState::ResumableTaskState;

    void JoinQueue(QueueController& queue);
    void LeaveQueue();
    /// He stands first in the queue, and holds it up until he leaves it.
    virtual void OnTurnCame() = 0;

private:
    void QueueControllerOnPrisonerReady(QueueController& queue, Prisoner& prisoner) final;

    QueueController* _queue = nullptr;
};
