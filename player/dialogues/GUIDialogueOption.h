/// One answer button of the dialogue panel.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"

class GUIDialogueOption;
class GUIDialogueOptionAnimator;
class Image;
class Label;
struct ActivitySpritesConfig;
struct DialogueOption;

enum class OptionStyle { Default, Close };

class IGUIDialogueOptionHandler {
public:
    virtual ~IGUIDialogueOptionHandler() = default;

    virtual void DialogueOptionSelected(GUIDialogueOption& button) = 0;
};

class GUIDialogueOption final : public Component, public IPoolableObject {
public:
    Required<Image> backgroundImage{"backgroundImage"};
    Required<Image> taskIconImage{"taskIconImage"};
    Required<Label> optionLocalized{"optionLocalized"};
    Sprite defaultSprite;
    Sprite closeSprite;
    OptionStyle style = OptionStyle::Default;
    Required<GUIDialogueOptionAnimator> animator{"animator"};
    const ActivitySpritesConfig* spritesConfig = nullptr;

    void SetHandler(IGUIDialogueOptionHandler* handler) { _handler = handler; }
    const DialogueOption* Option() const { return _option; }
    void SetOption(const DialogueOption& option, bool updateStyle);
    /// The button's click.
    void OnSelected();

    void Init() override { Node().SetActive(true); }
    void Dispose() override { Node().SetActive(false); }

private:
    Ref<IGUIDialogueOptionHandler> _handler;
    const DialogueOption* _option = nullptr;
};
