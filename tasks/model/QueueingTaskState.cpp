/*
 * Ties a task state to one queue at a time, from joining it and hearing that the turn has come to
 * leaving it.
 */
#include "tasks/model/QueueingTaskState.h"

#include <utility>

#include "platform/core/Make.h"
#include "tasks/model/PrisonerTaskState.h"
#include "tasks/model/QueueState.h"

void QueueingTaskState::OnExit() {
    ResumableTaskState::OnExit();
    LeaveQueue();
}

void QueueingTaskState::JoinQueue(QueueController& queue) {
    _queue = &queue;
    // Observed before QueueState adds him to the queue, so that a turn announced at once isn't
    // missed.
    _subscriptions.Observe(queue, this);
    ChangeState(Make<QueueState>(Location(), *_prisoner, queue));
}

void QueueingTaskState::LeaveQueue() {
    if (!_queue) return;
    _subscriptions.Drop(_queue);
    // The pointer is emptied before the call, so leaving twice does nothing.
    std::exchange(_queue, nullptr)->RemovePrisoner(*_prisoner);
}

void QueueingTaskState::QueueControllerOnPrisonerReady(QueueController&, Prisoner& prisoner) {
    if (&prisoner == _prisoner) OnTurnCame();
}
