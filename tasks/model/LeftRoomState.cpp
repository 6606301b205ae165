/*
 * Completion hangs on the room that the movement tracker reports, not on the end of the walk,
 * hence the empty callback given to WalkTo.
 */
#include "tasks/model/LeftRoomState.h"

#include <utility>

#include "world/rooms/PrisonRoom.h"

LeftRoomState::LeftRoomState(Prisoner& prisoner, PrisonRoom& targetRoom, Callback<> onCompleted)
    : PrisonerTaskState(prisoner, std::move(onCompleted)), _targetRoom(targetRoom) {}

void LeftRoomState::OnEnter() {
    // Already being there would bring no room change to wait for.
    if (_prisoner->MovementTracker().CurrentRoom() == &_targetRoom) return _onCompleted();
    _subscriptions.Observe(_prisoner->MovementTracker(), this);
    WalkTo(_targetRoom.playerStartPoint->Position(), {});
}

void LeftRoomState::MovementTrackerOnRoomChanged(MovementTracker&, PrisonRoom& room) {
    if (&room == &_targetRoom) _onCompleted();
}
