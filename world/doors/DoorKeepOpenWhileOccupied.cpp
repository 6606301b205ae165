/*
 * Lists the bodies in the room, each at most once, and after a change tells the door to stay open
 * unless the list is empty. This makes the door refuse to close, but does not open one that is
 * shut.
 */
#include "world/doors/DoorKeepOpenWhileOccupied.h"

#include "foundation/tracking/MovementTracker.h"
#include "world/doors/Door.h"

void DoorKeepOpenWhileOccupied::WhenCreated() {
    roomDetector->AddObserver(this);
}

void DoorKeepOpenWhileOccupied::OnMovingDetectorColliderEnter(MovingDetector&, MovementTracker& tracker) {
    if (!targetLayerMask.Contains(tracker.Node().Layer()) || Contains(_trackedObjects, &tracker)) return;
    _trackedObjects.emplace_back(tracker);
    UpdateDoor();
}

void DoorKeepOpenWhileOccupied::OnMovingDetectorColliderExit(MovingDetector&, MovementTracker& tracker) {
    if (RemoveFirst(_trackedObjects, &tracker)) UpdateDoor();
}

void DoorKeepOpenWhileOccupied::EachFrame(float) {
    // A body that is destroyed in the room never leaves it.
    if (std::erase(_trackedObjects, nullptr) > 0) UpdateDoor();
}

void DoorKeepOpenWhileOccupied::UpdateDoor() {
    Node().Get<Door>().SetKeepOpen(!_trackedObjects.empty());
}
