/// Announces the timed ad break.
#pragma once

#include "platform/core/Event.h"
#include "ui/GUIPopover.h"

class Button;

class GUIAdBreakPopover final : public UI::GUIPopover {
public:
    Required<Button> continueButton{"continueButton"};

    Event<> OnContinue;

    /// For the button.
    void OnContinueSelected();

private:
    void WillShow() override;
};
