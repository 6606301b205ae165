/*
 * Collects a frame's drags in local units and moves the content once, in `AfterUpdates`, which
 * also measures the speed. After the release that speed fades while the content glides on.
 * `ScrollBy` keeps each move within the limits.
 */
#include "platform/canvas/ScrollView.h"

#include "platform/core/Time.h"

namespace {

/// The share of its speed that a flung list keeps after a second.
constexpr float Glide = 0.02f;

} // namespace

ScrollView::ScrollView() {
    Rectangle().clipsChildren = true;
}

void ScrollView::ScrollBy(Vec2 offset) {
    const Rect view = Rectangle().LocalRect();
    const Rect held = content->LocalRect();
    Vec3 position = content->Node().LocalPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // A view from -50 to 50 and content from -150 to 150 allow positions from -100 to 100.
        // Content that is no larger leaves no such range and goes to its rest position.
        const float lowest = view.Max()[axis] - held.Max()[axis];
        const float highest = view.Min()[axis] - held.Min()[axis];
        const float rest = position[axis] - content->AnchoredPosition()[axis];
        position[axis] = lowest < highest ? std::clamp(position[axis] + offset[axis], lowest, highest) : rest;
    }
    content->Node().SetLocalPosition(position);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    _isHeld = true;
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    _dragged += Rectangle().ScreenToLocal(event.position) - Rectangle().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnPointerUp(const PointerEvent&) {
    _isHeld = false;
}

void ScrollView::AfterUpdates(float) {
    // The floor keeps the division below from failing in a frame without time.
    const float seconds = std::max(Time::UnscaledDelta(), 1e-4f);
    const Vec2 dragged = std::exchange(_dragged, Vec2(0));
    _velocity = _isHeld ? glm::mix(_velocity, dragged / seconds, 0.5f) : _velocity * std::pow(Glide, seconds);
    if (glm::length(_velocity) < 1) _velocity = Vec2(0);
    ScrollBy(_isHeld ? dragged : dragged + _velocity * seconds);
}
