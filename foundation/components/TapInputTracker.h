/// Tells a tap from a drag on the interface element that it sits on.
#pragma once

#include <optional>

#include "platform/canvas/Pointers.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class TapInputTracker final : public Component, public IPointerHandler {
public:
    /// In pixels. A pointer that travels this far has dragged.
    float dragThreshold = 10;

    /// With the point of release.
    Event<Vec2> OnTapDetected;

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    /// Empty while nothing touches it.
    std::optional<Vec2> _startPos;
};
