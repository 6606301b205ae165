/*
 * Keeps the rooms whose volumes hold the body, and tells the observers only when the room chosen
 * from them differs from the current one.
 */
#include "foundation/tracking/MovementTracker.h"

void MovementTracker::Init(PrisonRoom& defaultRoom) {
    _defaultRoom = &defaultRoom;
    OnRoomEnter(defaultRoom);
}

void MovementTracker::OnRoomEnter(PrisonRoom& room) {
    if (Contains(_rooms.Items(), &room)) return;
    _rooms.Add(&room);
    UpdateCurrentRoom();
}

void MovementTracker::OnRoomExit(PrisonRoom& room) {
    _rooms.RemoveIf([&](const PrisonRoom* held) { return held == &room; });
    // Only an exit that leaves no room held sets the fallback: after entering A, then B, and
    // leaving A, then B, the body still counts as in B.
    if (_rooms.IsEmpty()) _lastRoom = &room;
    UpdateCurrentRoom();
}

void MovementTracker::ForgetHeldRooms() {
    _rooms.RemoveIf([](const PrisonRoom*) { return true; });
    _lastRoom = _currentRoom;
}

void MovementTracker::UpdateCurrentRoom() {
    PrisonRoom* candidate = _rooms.IsEmpty() ? _lastRoom : _rooms.Items().back();
    if (candidate == _currentRoom) return;
    _currentRoom = candidate;
    _observator.Notify(&IMovementTrackerObserver::MovementTrackerOnRoomChanged, *this, *candidate);
}
