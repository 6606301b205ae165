/*
 * Disables the button before raising `OnContinue`, and enables it again for the next showing.
 */
#include "ui/offers/GUIAdBreakPopover.h"

#include "platform/canvas/Button.h"

void GUIAdBreakPopover::OnContinueSelected() {
    continueButton->SetInteractable(false);
    OnContinue();
}

void GUIAdBreakPopover::WillShow() {
    continueButton->SetInteractable(true);
}
