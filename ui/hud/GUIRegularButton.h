/// A button of the display that opens something.
#pragma once

#include "platform/core/Event.h"
#include "ui/hud/GUITapButton.h"

class GUIRegularButton final : public GUITapButton {
public:
    Event<> OnClick;

    void OnPointerUp(const PointerEvent& event) override;
};
