/// Puts on the card the task of the prisoner being served at the head of a line, when the card's own task waits in
/// that line behind him. The card shows one task and lights its markers alone, so nothing else would tell the player
/// whom to serve first.
#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "world/places/QueueController.h"

class PrisonTask;
class TasksController;

class QueueTurnKeeper final : public Object, public IQueueControllerObserver {
public:
    void Init(TasksController& tasksController, std::vector<QueueController*> queues);

private:
    void QueueControllerOnPrisonerReady(QueueController& queue, Prisoner& prisoner) override;
    void OnTaskChanged();
    void Check(const QueueController& queue);
    /// His regular task, or none.
    PrisonTask* TaskOf(const Prisoner& prisoner) const;

    TasksController* _tasksController = nullptr;
    std::vector<QueueController*> _queues;
};
