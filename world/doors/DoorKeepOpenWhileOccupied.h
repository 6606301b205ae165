/// Holds the door on its object open while anybody is in the room behind it.
#pragma once

#include "foundation/tracking/MovingDetector.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class DoorKeepOpenWhileOccupied final : public Component, public IMovingDetectorColliderObserver {
public:
    LayerMask targetLayerMask;
    Required<MovingDetector> roomDetector{"roomDetector"};

    void OnMovingDetectorColliderEnter(MovingDetector& detector, MovementTracker& tracker) override;
    void OnMovingDetectorColliderExit(MovingDetector& detector, MovementTracker& tracker) override;

protected:
    void WhenCreated() override;

private:
    void EachFrame(float deltaTime) override;
    void UpdateDoor();

    std::vector<Ref<MovementTracker>> _trackedObjects;
};
