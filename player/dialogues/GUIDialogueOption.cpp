#include "player/dialogues/GUIDialogueOption.h"

#include "foundation/config/views/ActivitySpritesConfig.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "player/dialogues/DialogueData.h"

void GUIDialogueOption::SetOption(const DialogueOption& option, bool updateStyle) {
    if (updateStyle) {
        backgroundImage->SetSprite(style == OptionStyle::Close ? closeSprite : defaultSprite);
        const Sprite icon =
            option.isActionTaskType ? spritesConfig->GetSpriteForActionTaskType(option.actionTaskType) : Sprite();
        taskIconImage->SetSprite(icon);
        taskIconImage->Node().SetActive(static_cast<bool>(icon));
    }
    _option = &option;
    optionLocalized->SetText(option.text);
}

void GUIDialogueOption::OnSelected() {
    if (_handler) _handler->DialogueOptionSelected(*this);
}
