/// Closes the door on its object a while after the last body has left its surroundings.
#pragma once

#include "foundation/tracking/MovingDetector.h"
#include "platform/physics/LayerMask.h"
#include "world/doors/Door.h"

class DoorAutoclose final : public Component, public IMovingDetectorColliderObserver, public IDoorStatusObserver {
public:
    float autoCloseDelay = 10;
    LayerMask targetLayerMask;
    Required<MovingDetector> frontRoomDetector{"frontRoomDetector"};
    Required<MovingDetector> backRoomDetector{"backRoomDetector"};

    /// An excluded body never holds the door open.
    void AddTrackingExclusion(MovementTracker& tracker);
    void RemoveTrackingExclusion(MovementTracker& tracker);
    /// Starts the countdown if the door is open and nobody is near.
    void TryStartTimer();
    void ResetTimer();

    void OnMovingDetectorColliderEnter(MovingDetector& detector, MovementTracker& tracker) override;
    void OnMovingDetectorColliderExit(MovingDetector& detector, MovementTracker& tracker) override;
    void OnDoorStatusChanged(Door& door, bool isOpen) override;

protected:
    void WhenCreated() override;

private:
    void EachFrame(float deltaTime) override;

    Door* _door = nullptr;
    float _timer = 0;
    bool _isTimerRunning = false;
    std::vector<Ref<MovementTracker>> _trackingExclusions;
    /// A body is listed once for each of the two volumes that it is in.
    std::vector<Ref<MovementTracker>> _trackedObjectsCollision;
};
