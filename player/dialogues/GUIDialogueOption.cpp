/*
 * Fills an answer button with an option, gives it a key and passes its click to the handler. The
 * option is kept by address and handed back through Option(), so it must outlive its use by the
 * button.
 */
#include "player/dialogues/GUIDialogueOption.h"

#include "foundation/config/views/ActivitySpritesConfig.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/KeyShortcut.h"
#include "platform/canvas/Label.h"
#include "player/dialogues/DialogueData.h"

void GUIDialogueOption::SetOption(const DialogueOption& option, bool updateStyle) {
    if (updateStyle) {
        backgroundImage->SetSprite(style == OptionStyle::Close ? closeSprite : defaultSprite);
        const Sprite icon =
            option.isActionTaskType ? spritesConfig->GetSpriteForActionTaskType(option.actionTaskType) : Sprite();
        taskIconImage->SetSprite(icon);
        // An option without an activity gets an empty sprite, which hides the icon's node.
        taskIconImage->Node().SetActive(static_cast<bool>(icon));
    }
    _option = &option;
    optionLocalized->SetText(option.text);
}

void GUIDialogueOption::OnSelected() {
    if (_handler) _handler->DialogueOptionSelected(*this);
}

void GUIDialogueOption::SetKey(int number) {
    const bool hasDigit = number >= 1 && number <= 9;
    if (number == 1) {
        shortcut->keys = {Key::Enter, Key::Digit1};
        keyLabel->SetText(std::string("Enter"));
    } else {
        shortcut->keys.clear();
        // For 3 this is Digit0 + 3; from 10 on the button has no key and a blank cap.
        if (hasDigit) shortcut->keys = {static_cast<Key>(static_cast<int>(Key::Digit0) + number)};
        keyLabel->SetText(hasDigit ? std::to_string(number) : std::string());
    }
}
