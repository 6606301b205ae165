#include "foundation/tracking/MovingDetector.h"

#include "foundation/tracking/MovementTracker.h"
#include "platform/physics/Collider.h"

void MovingDetector::OnTriggerEnter(Collider& other) {
    MovementTracker* tracker = other.Node().Find<MovementTracker>();
    RemoveGone(_trackedObjects);
    if (!tracker) return;
    // Even if it is listed: it may have been carried off with its collider switched off, and have come back.
    OnTrackerEntered(*tracker);
    if (Contains(_trackedObjects, tracker)) return;
    _trackedObjects.emplace_back(tracker);
    _observator.Notify(&IMovingDetectorColliderObserver::OnMovingDetectorColliderEnter, *this, *tracker);
}

void MovingDetector::OnTriggerExit(Collider& other) {
    MovementTracker* tracker = other.Node().Find<MovementTracker>();
    // A volume may be several boxes, and the body may only have gone from one to another.
    const std::vector<Collider*> boxes = Node().FindAll<Collider>();
    const auto holdsBody = [&](const Collider* box) { return box->WorldBounds().Contains(other.WorldCenter()); };
    if (boxes.size() > 1 && std::any_of(boxes.begin(), boxes.end(), holdsBody)) return;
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
