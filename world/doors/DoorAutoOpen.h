/// Opens the door on its object when the player comes near, while its camera is active.
#pragma once

#include "foundation/tracking/MovingDetector.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class DoorAutoOpen final : public Component, public IMovingDetectorColliderObserver {
public:
    // Compared with the layer of the tracker's object; bodies on other layers are ignored.
    LayerMask playerLayerMask;
    Required<MovingDetector> frontRoomDetector{"frontRoomDetector"};
    Required<MovingDetector> backRoomDetector{"backRoomDetector"};
    Required<SceneObject> cameraObject{"cameraObject"};

    void SetActive(bool isActive);

    void OnMovingDetectorColliderEnter(MovingDetector& detector, MovementTracker& tracker) override;
    void OnMovingDetectorColliderExit(MovingDetector& detector, MovementTracker& tracker) override;

protected:
    void WhenCreated() override;

private:
    // Does nothing unless both flags are set, and never closes the door.
    void TryOpen();

    // Kept up to date while inactive too, so that a later SetActive(true) can open the door at
    // once.
    bool _isPlayerInZone = false;
    bool _isActive = false;
};
