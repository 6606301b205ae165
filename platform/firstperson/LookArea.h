/// The part of the screen over which a finger is dragged to look around.
#pragma once

#include "platform/canvas/Pointers.h"
#include "platform/canvas/RectTransform.h"

/// While the player looks around with the mouse it counts as pressed too.
class LookArea final : public RectComponent, public IPointerHandler {
public:
    bool IsPressed() const;
    /// The pixels dragged since the last call.
    Vec2 TakeDrag() { return std::exchange(_drag, Vec2(0)); }
    void Release();
    /// The input tuner reports the captured mouse's movement here.
    void NoteMouseLook();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool KeepsDrag() const override { return true; }

private:
    void WhenDisabled() override { Release(); }

    std::optional<int> _fingerId;
    Vec2 _drag{0};
    /// Real time.
    double _mouseLookEnd = 0;
};
