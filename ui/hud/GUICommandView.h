/// The button of one command.
#pragma once

#include <map>

#include "foundation/patterns/GameObjectPool.h"
#include "platform/core/Event.h"
#include "ui/hud/GUITapButton.h"

class KeyShortcut;
class Label;
enum class CommandType;
struct CommandData;

class GUICommandView final : public GUITapButton, public IPoolableObject {
public:
    /// A command whose kind has none shows the icon that this view showed last.
    std::map<CommandType, SceneObject*> icons;
    Required<Label> label{"label"};
    Required<Label> keyLabel{"keyLabel"};
    Required<SceneObject> mouseHint{"mouseHint"};
    Required<KeyShortcut> shortcut{"shortcut"};

    Event<GUICommandView&> OnSelected;

    void Init() override;
    void Dispose() override;
    void Init(const CommandData& command);
    /// `number` counts from 1.
    void SetKey(int number, bool takesMouseClick);
    CommandType Type() const { return _type; }

    void OnPointerUp(const PointerEvent& event) override;

private:
    Ref<SceneObject> _activeObject;
    CommandType _type{};
};
