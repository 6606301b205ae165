/// One answer button of the dialogue panel.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"

class GUIDialogueOption;
class GUIDialogueOptionAnimator;
class Image;
class KeyShortcut;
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
    /// The key that answers with this button, and its cap.
    Required<KeyShortcut> shortcut{"shortcut"};
    Required<Label> keyLabel{"keyLabel"};

    void SetHandler(IGUIDialogueOptionHandler* handler) { _handler = handler; }
    const DialogueOption* Option() const { return _option; }
    void SetOption(const DialogueOption& option, bool updateStyle);
    /// `number` counts the answers from 1. The first is the main one and takes Enter, as on every other screen; the
    /// others take their digit.
    void SetKey(int number);
    /// The button's click.
    void OnSelected();

    void Init() override { Node().SetActive(true); }
    void Dispose() override { Node().SetActive(false); }

private:
    Ref<IGUIDialogueOptionHandler> _handler;
    const DialogueOption* _option = nullptr;
};
