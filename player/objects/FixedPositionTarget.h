/// Stays at a fixed offset from an object that is left lying, however that has tumbled.
#pragma once

#include "player/objects/PickableObject.h"

class FixedPositionTarget final : public Component, public IPickableObjectStateObserver {
public:
    Required<SceneObject> target{"target"};
    Vec3 offset{0};
    Required<PickableObject> pickableObject{"pickableObject"};

    void PickableObjectStateChanged(PickableObject& object, CollectableObjectState state) override;

private:
    void WhenCreated() override;
    void EachPhysicsStep(float deltaTime) override;

    bool _isActive = false;
};
