/// A rectangle that reports clicks. Its look is whatever is drawn on and below its object.
#pragma once

#include "platform/canvas/Control.h"
#include "platform/core/Event.h"

class Button final : public Control {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Event<> OnClick;
};
