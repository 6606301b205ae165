#include "foundation/tracking/MovingDetector.h"

#include "foundation/tracking/MovementTracker.h"

void MovingDetector::OnTriggerEnter(Collider& other) {
    MovementTracker* tracker = other.Node().Find<MovementTracker>();
    RemoveGone(_trackedObjects);
    if (!tracker || Contains(_trackedObjects, tracker)) return;
    _trackedObjects.emplace_back(tracker);
    OnTrackerEntered(*tracker);
    _observator.Notify(&IMovingDetectorColliderObserver::OnMovingDetectorColliderEnter, *this, *tracker);
}

void MovingDetector::OnTriggerExit(Collider& other) {
    MovementTracker* tracker = other.Node().Find<MovementTracker>();
    if (!tracker || !RemoveFirst(_trackedObjects, tracker)) return;
    OnTrackerLeft(*tracker);
    _observator.Notify(&IMovingDetectorColliderObserver::OnMovingDetectorColliderExit, *this, *tracker);
}

void MovingDetectorCollider::OnTrackerEntered(MovementTracker& tracker) {
    tracker.OnRoomEnter(*room);
}

void MovingDetectorCollider::OnTrackerLeft(MovementTracker& tracker) {
    tracker.OnRoomExit(*room);
}
