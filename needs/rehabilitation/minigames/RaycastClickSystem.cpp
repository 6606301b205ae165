/*
 * Casts a ray through the front touch in the frame in which it begins and clicks what it hits;
 * another finger that lands while that touch is held clicks nothing, and Init must supply the
 * camera before clicks are switched on.
 */
#include "needs/rehabilitation/minigames/RaycastClickSystem.h"

#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"

void RaycastClickSystem::Init(Camera& camera) {
    _raycastCamera = camera;
}

void RaycastClickSystem::EachFrame(float) {
    if (!_isActive || Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.phase != TouchPhase::Began) return;

    const auto hit =
        Physics::Raycast(_raycastCamera->ScreenPointToRay(touch.position), Physics::Unbounded, clickableLayer);
    if (auto* clickable = hit ? hit->Node().Find<IClickable>() : nullptr) clickable->OnClicked();
}
