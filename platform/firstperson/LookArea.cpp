/*
 * Adds up one finger's movement until TakeDrag collects it; mouse looking only extends a deadline.
 */
#include "platform/firstperson/LookArea.h"

#include "platform/core/Time.h"

namespace {

/// A moving mouse does not report in every frame.
constexpr double MouseLookSeconds = 0.2;

} // namespace

bool LookArea::IsPressed() const {
    return _fingerId || Time::Real() < _mouseLookEnd;
}

void LookArea::Release() {
    _fingerId.reset();
    _drag = Vec2(0);
    _mouseLookEnd = 0;
}

void LookArea::NoteMouseLook() {
    if (IsActiveAndEnabled()) _mouseLookEnd = Time::Real() + MouseLookSeconds;
}

void LookArea::OnPointerDown(const PointerEvent& event) {
    if (!_fingerId) _fingerId = event.fingerId;
}

void LookArea::OnPointerDrag(const PointerEvent& event) {
    if (_fingerId == event.fingerId) _drag += event.delta;
}

void LookArea::OnPointerUp(const PointerEvent& event) {
    // The drag is kept, so movement made just before lifting the finger still counts at the next
    // TakeDrag.
    if (_fingerId == event.fingerId) _fingerId.reset();
}
