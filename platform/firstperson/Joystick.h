/// An on-screen stick. A finger anywhere in its rectangle takes it.
#pragma once

#include "platform/canvas/Pointers.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Event.h"

/// While the player walks with the keys it counts as dragged too.
class Joystick final : public RectComponent, public IPointerHandler {
public:
    /// The ring, which stays in its place unless `followsFinger`, and the knob, a child centred on it.
    Required<RectTransform> background{"background"};
    Required<RectTransform> handle{"handle"};
    /// How far the knob travels, in canvas units.
    float range = 110;
    /// The share of the range within which the stick counts as centred.
    float deadZone = 0.1f;
    /// The ring jumps to where the finger comes down.
    bool followsFinger = true;

    /// When a drag starts, moves and ends.
    Event<> OnDrag;

    bool IsDragging() const { return _fingerId.has_value() || _areKeysHeld; }
    /// x to the right and y forward, at most 1 long.
    Vec2 Direction() const { return _direction; }
    /// Ends the drag. A finger, or the keys, must let go before they count again.
    void Release();
    /// The input tuner reports the movement keys here.
    void SetKeysHeld(bool areHeld);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool KeepsDrag() const override { return true; }

private:
    void WhenDisabled() override { Release(); }

    std::optional<int> _fingerId;
    Vec2 _direction{0};
    Vec2 _restPosition{0};
    bool _areKeysHeld = false;
    bool _areKeysReleased = false;
};
