/// The place of a speaker's bubble. Activate it before showing a line.
#pragma once

#include "ui/markers/OffScreenTarget.h"

class GUIDialogueOnScreenView;
struct DialogueData;

class DialogueOffScreenTarget final : public OffScreenTarget {
public:
    DialogueOffScreenTarget() : OffScreenTarget(OffScreenIdentifiers::Dialogue) {}

    /// With `autohide` the bubble is the small one, which closes by itself.
    void ShowDialogue(const DialogueData& data, bool autohide);
    void HideDialogue();

private:
    GUIDialogueOnScreenView* View() const;
};
