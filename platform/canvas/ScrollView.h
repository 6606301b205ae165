/// A window on a larger rectangle, moved by dragging or the wheel. It cuts off what lies outside.
#pragma once

#include "platform/canvas/Pointers.h"
#include "platform/canvas/RectTransform.h"

class ScrollView final : public RectComponent, public IPointerHandler {
public:
    ScrollView();

    /// Moves the content by so many units, as far as it goes.
    void ScrollBy(Vec2 offset);
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool KeepsDrag() const override { return true; }

    /// A child. Along an axis on which it is smaller than the view it stays where its anchors put it.
    Required<RectTransform> content{"content"};
    bool horizontal = false;
    bool vertical = true;

private:
    void AfterUpdates(float deltaTime) override;

    Vec2 _velocity{0};
    Vec2 _dragged{0};
    bool _isHeld = false;
};
