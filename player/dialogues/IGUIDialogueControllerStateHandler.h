/// Hears what happens on the dialogue panel.
#pragma once

class GUIDialogueOption;
class GUIDialogueView;
class IDialogueObject;
class PlayerObjectsInteractor;
struct DialogueData;

// Both calls do nothing by default, so an implementer overrides just what it needs.
class IGUIDialogueControllerStateHandler {
public:
    virtual ~IGUIDialogueControllerStateHandler() = default;

    virtual void DialogueControllerSelectedOption(GUIDialogueView&, const DialogueData&, GUIDialogueOption&) {}
    // Sent while the panel opens, before its answers are gathered.
    virtual void DialogueControllerDialogueStarted(GUIDialogueView&, PlayerObjectsInteractor&, IDialogueObject&) {}
};
