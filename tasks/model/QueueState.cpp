/*
 * Puts the prisoner in the queue, walks him to the place he is given and hands over to
 * QueueWaitingState once that place holds still.
 */
#include "tasks/model/QueueState.h"

#include <utility>

#include "characters/states/QueueWaitingState.h"
#include "platform/core/Make.h"
#include "world/places/QueueController.h"

QueueState::QueueState(StateType location, Prisoner& prisoner, QueueController& queueController)
    : PrisonerTaskState(prisoner, {}, {true, location}), _queueController(queueController) {}

void QueueState::OnEnter() {
    _queueController.AddPrisoner(*_prisoner);
    _place = _queueController.GetQueuePosition(*_prisoner);
    WalkTo(_place, Then(&QueueState::WaitInLine));
}

void QueueState::WaitInLine() {
    // The line may have moved up while he was on his way.
    const Vec3 place = _queueController.GetQueuePosition(*_prisoner);
    // The exchange stores the new place and yields the old one. If he walked to the third place
    // and the second is now his, he walks on and checks again on arrival.
    if (std::exchange(_place, place) != place) return WalkTo(place, Then(&QueueState::WaitInLine));
    ChangeState(Make<QueueWaitingState>(*_prisoner, _queueController, Then(&QueueState::StandIdle)));
}
