/*
 * Follows one finger and turns its offset on the ring into a direction. Held movement keys only
 * make the stick count as dragged; they never set the direction.
 */
#include "platform/firstperson/Joystick.h"

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (_fingerId) return;
    _fingerId = event.fingerId;
    _restPosition = background->AnchoredPosition();
    if (followsFinger) background->Node().SetPosition({event.position, background->Node().Position().z});
    OnPointerDrag(event);
}

void Joystick::OnPointerDrag(const PointerEvent& event) {
    if (_fingerId != event.fingerId) return;
    Vec2 offset = background->ScreenToLocal(event.position) / range;
    if (glm::length(offset) > 1) offset = glm::normalize(offset);
    handle->SetAnchoredPosition(offset * range);
    // Offsets are shares of the range: 55 units of 110 give 0.5. At 0.08 the knob moves but the
    // direction stays zero.
    _direction = glm::length(offset) > deadZone ? offset : Vec2(0);
    OnDrag();
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_fingerId == event.fingerId) Release();
}

void Joystick::Release() {
    if (!IsDragging()) return;
    if (_fingerId) {
        background->SetAnchoredPosition(_restPosition);
        handle->SetAnchoredPosition({0, 0});
    }
    _fingerId.reset();
    _direction = Vec2(0);
    // Keys held now are ignored until SetKeysHeld reports them up once; `|=` keeps an earlier
    // block in force.
    _areKeysReleased |= std::exchange(_areKeysHeld, false);
    OnDrag();
}

void Joystick::SetKeysHeld(bool areHeld) {
    if (!areHeld) _areKeysReleased = false;
    if (_areKeysReleased || areHeld == _areKeysHeld) return;
    _areKeysHeld = areHeld;
    OnDrag();
}
