/*
 * Listens for queue updates, walks the prisoner to his new place at each one, and on arrival turns
 * him ahead and checks whether he is first. Entry makes the same check without a walk, as he may
 * be first already.
 */
#include "characters/states/QueueWaitingState.h"

#include "characters/prisoner/Prisoner.h"
#include "world/places/QueueController.h"

QueueWaitingState::QueueWaitingState(Prisoner& prisoner, QueueController& queueController, Callback<> onComplete)
    : PrisonerState(prisoner), _queueController(queueController), _onComplete(std::move(onComplete)) {}

void QueueWaitingState::OnEnter() {
    _isActive = true;
    _queueController->OnQueueUpdated += Then(&QueueWaitingState::OnQueueUpdated);
    FaceAhead();
    CompleteIfFirst();
}

void QueueWaitingState::OnExit() {
    _isActive = false;
    // Builds the same handler as in OnEnter, so that the subscription made there is the one
    // removed.
    _queueController->OnQueueUpdated -= Then(&QueueWaitingState::OnQueueUpdated);
    StopAll();
}

void QueueWaitingState::OnQueueUpdated() {
    if (_isActive) WalkTo(_queueController->GetQueuePosition(*_prisoner), Then(&QueueWaitingState::OnArrived));
}

void QueueWaitingState::OnArrived() {
    FaceAhead();
    StandIdle();
    CompleteIfFirst();
}

void QueueWaitingState::FaceAhead() {
    const int index = _queueController->GetQueueIndex(*_prisoner);
    // Index 2 looks at the target of index 1. The first in line, or a negative index, looks at the
    // queue's own target.
    const SceneObject* target =
        index <= 0 ? &_queueController->LookingTarget() : _queueController->GetLookingTarget(index - 1);
    if (target) Face(target->Position());
}

void QueueWaitingState::CompleteIfFirst() {
    if (_queueController->GetFirstPrisonerInQueue() != _prisoner) return;
    _queueController->SetPrisonerAsReady(*_prisoner);
    // Read after SetPrisonerAsReady, so if that call makes him leave the state, no completion is
    // reported.
    if (_isActive) _onComplete();
}
