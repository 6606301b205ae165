/*
 * Closes the door after it has stood open with nobody near for autoCloseDelay. The detectors
 * maintain a list of nearby bodies: an entry stops the countdown, and the exit that empties the
 * list starts it afresh. The door's own reports also start it, which covers a door opened with
 * nobody around.
 */
#include "world/doors/DoorAutoclose.h"

#include "foundation/tracking/MovementTracker.h"

void DoorAutoclose::WhenCreated() {
    _door = &Node().Get<Door>();
    ResetTimer();
    _door->AddObserver(this);
    frontRoomDetector->AddObserver(this);
    backRoomDetector->AddObserver(this);
}

void DoorAutoclose::AddTrackingExclusion(MovementTracker& tracker) {
    RemoveGone(_trackingExclusions);
    _trackingExclusions.emplace_back(tracker);
    // Drops the body's entries for both volumes at once, then checks again as if the door had
    // reported, since it may have been the last one near.
    if (std::erase(_trackedObjectsCollision, &tracker) > 0) OnDoorStatusChanged(*_door, _door->IsOpen());
}

void DoorAutoclose::RemoveTrackingExclusion(MovementTracker& tracker) {
    RemoveFirst(_trackingExclusions, &tracker);
}

void DoorAutoclose::TryStartTimer() {
    if (!_door->IsOpen() || !_trackedObjectsCollision.empty()) return;
    _timer = autoCloseDelay;
    _isTimerRunning = true;
}

void DoorAutoclose::ResetTimer() {
    _timer = autoCloseDelay;
    _isTimerRunning = false;
}

void DoorAutoclose::OnMovingDetectorColliderEnter(MovingDetector&, MovementTracker& tracker) {
    if (Contains(_trackingExclusions, &tracker) || !targetLayerMask.Contains(tracker.Node().Layer())) return;
    ResetTimer();
    _trackedObjectsCollision.emplace_back(tracker);
}

void DoorAutoclose::OnMovingDetectorColliderExit(MovingDetector&, MovementTracker& tracker) {
    // Removes a single entry, so a body that leaves one volume while still in the other keeps the
    // countdown stopped.
    if (!RemoveFirst(_trackedObjectsCollision, &tracker)) return;
    ResetTimer();
    _isTimerRunning = _trackedObjectsCollision.empty();
}

void DoorAutoclose::OnDoorStatusChanged(Door&, bool) {
    ResetTimer();
    TryStartTimer();
}

void DoorAutoclose::EachFrame(float deltaTime) {
    // A released prisoner is destroyed where he stands, without leaving the volume.
    if (std::erase(_trackedObjectsCollision, nullptr) > 0) TryStartTimer();
    if (!_isTimerRunning) return;
    _timer -= deltaTime;
    if (_timer > 0) return;
    _door->Close();
    ResetTimer();
}
