/// The row of commands that the aimed object offers.
#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Template.h"

class CanvasGroup;
class GUICommandView;
class GUIFadeAlphaAnimator;
class GameObjectPool;
class RectTransform;
enum class PlayerInteractionType;
struct CommandData;

class GUICommandPanel final : public Component {
public:
    /// A `GUICommandView`.
    Template prefab;
    Required<GUIFadeAlphaAnimator> alphaAnimator{"alphaAnimator"};
    Required<CanvasGroup> canvasGroup{"canvasGroup"};
    std::vector<RectTransform*> commandContainers;

    void Init(GameObjectPool& pool);

    /// As many as there are containers. In combat the row fills from its other end.
    void ShowCommands(const std::vector<std::shared_ptr<CommandData>>& commands, PlayerInteractionType interactionType);
    void HideCommands();
    /// In the order of the commands.
    std::vector<GUICommandView*> ShownViews() const;

private:
    struct ShownCommand {
        Ref<GUICommandView> view;
        std::shared_ptr<CommandData> command;
    };

    void OnCommandSelected(GUICommandView& view);
    void OnVisibilityChanged(bool isVisible);

    Ref<GameObjectPool> _pool;
    std::vector<ShownCommand> _commands;
};
