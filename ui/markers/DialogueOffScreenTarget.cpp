/*
 * Passes a speaker's line, or the order to close it, to the bubble view that this target currently
 * has, and does nothing while it has none.
 */
#include "ui/markers/DialogueOffScreenTarget.h"

#include "ui/markers/GUIDialogueOnScreenView.h"

void DialogueOffScreenTarget::ShowDialogue(const DialogueData& data, bool autohide) {
    if (View()) View()->ShowDialogue(data, autohide);
}

void DialogueOffScreenTarget::HideDialogue() {
    if (View()) View()->Hide();
}

GUIDialogueOnScreenView* DialogueOffScreenTarget::View() const {
    return dynamic_cast<GUIDialogueOnScreenView*>(OnScreenView());
}
