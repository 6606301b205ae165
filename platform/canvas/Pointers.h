/// Brings fingers, and the free mouse, to what lies under them on the screen's canvases.
#pragma once

#include <optional>

#include "platform/math/Math.h"

class SceneObject;

struct PointerEvent {
    /// Below 0 for a `KeyShortcut`.
    int fingerId = 0;
    /// Screen points.
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last frame.
    Vec2 delta{0};
};

/// An enabled component that implements this makes its object's rectangle take touches. A touch goes to every handler
/// on the topmost such object, or on its nearest ancestor that has one, and stays with them until it ends.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// In each frame in which the finger moved.
    virtual void OnPointerDrag(const PointerEvent& /*event*/) {}
    /// Always follows a down: also when the touch is cancelled, or the object has been hidden meanwhile.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, if the finger is still over the object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// False lets a scroll view around it take over a finger that wanders.
    virtual bool KeepsDrag() const { return false; }
    /// False makes it as if it were not there.
    virtual bool TakesTouches() const { return true; }
    /// False while a press would do nothing.
    virtual bool AcceptsPress() const { return true; }
};

namespace Pointers {

/// The topmost object that takes a touch at that screen point, or null.
SceneObject* ObjectAt(Vec2 screenPoint);
/// A screen point at which a touch would now reach the object's handlers and be accepted. None while it is hidden,
/// covered, off the screen or not interactable. Being transparent is no obstacle: see `RectTransform::ShownAlpha`.
std::optional<Vec2> PressPoint(const SceneObject& object);
/// False when a group on or above the object says so.
bool GroupsAllowInteraction(const SceneObject& object);
/// Ends every touch that the object holds, with an up and no click.
void Release(const SceneObject& object);

} // namespace Pointers
