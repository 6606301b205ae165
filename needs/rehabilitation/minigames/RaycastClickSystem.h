/// Clicks what a new touch points at in the world.
#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"

class Camera;

/// It sits on the same scene object as the collider.
class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClicked() = 0;
};

class RaycastClickSystem final : public Component {
public:
    LayerMask clickableLayer;

    void Init(Camera& camera);
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }

private:
    void EachFrame(float deltaTime) override;

    Ref<Camera> _raycastCamera;
    bool _isActive = false;
};
