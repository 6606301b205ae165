/*
 * Opens the door when two conditions meet, activation and the player's presence in a detector's
 * volume. Either may come first, as both paths end in TryOpen.
 */
#include "world/doors/DoorAutoOpen.h"

#include "foundation/tracking/MovementTracker.h"
#include "world/doors/Door.h"

void DoorAutoOpen::WhenCreated() {
    frontRoomDetector->AddObserver(this);
    backRoomDetector->AddObserver(this);
}

void DoorAutoOpen::SetActive(bool isActive) {
    _isActive = isActive;
    cameraObject->SetActive(isActive);
    // A player who already stands in the zone causes no new enter event.
    TryOpen();
}

void DoorAutoOpen::OnMovingDetectorColliderEnter(MovingDetector&, MovementTracker& tracker) {
    if (!playerLayerMask.Contains(tracker.Node().Layer())) return;
    _isPlayerInZone = true;
    TryOpen();
}

void DoorAutoOpen::OnMovingDetectorColliderExit(MovingDetector&, MovementTracker& tracker) {
    if (playerLayerMask.Contains(tracker.Node().Layer())) _isPlayerInZone = false;
}

void DoorAutoOpen::TryOpen() {
    if (_isActive && _isPlayerInZone) Node().Get<Door>().Open();
}
