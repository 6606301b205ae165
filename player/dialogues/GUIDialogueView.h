/// The dialogue panel: the partner's speech bubble, and the player's answers, which appear one after another.
#pragma once

#include "platform/scene/Template.h"
#include "platform/tweens/Tween.h"
#include "player/dialogues/DialogueData.h"
#include "player/dialogues/DialogueObjectOptions.h"
#include "player/dialogues/GUIDialogueOption.h"
#include "player/dialogues/IGUIDialogueControllerStateHandler.h"

class Animator;
class GameObjectPool;
class RectTransform;

class GUIDialogueView final : public Component, public IGUIDialogueOptionHandler {
public:
    Required<RectTransform> replicaViewRect{"replicaViewRect"};
    Required<Label> replicaTextLocalize{"replicaTextLocalize"};
    Required<Animator> replicaViewAnimator{"replicaViewAnimator"};
    /// Everything of the panel.
    Required<SceneObject> componentsTransform{"componentsTransform"};
    Required<SceneObject> optionsContainer{"optionsContainer"};
    Required<GUIDialogueOption> closeButton{"closeButton"};
    LocalizedString closeText;
    Template optionPrefab;
    /// Where the first button goes, and how far above it the next.
    float initialY = -575;
    float yOffset = 200;

    void Init(GameObjectPool& pool);
    void SetHandler(IGUIDialogueControllerStateHandler* handler) { _handler = handler; }

    void Show(PlayerObjectsInteractor& interactor, IDialogueObject& dialogueObject);
    /// Changes the buttons only.
    void SetData(const DialogueData& dialogueData, const DialogueOptionList& extraOptions = {});
    void Close();
    /// The buttons that have appeared so far.
    const std::vector<Ref<GUIDialogueOption>>& Options() const { return _options; }

    void DialogueOptionSelected(GUIDialogueOption& button) override;

private:
    void WhenCreated() override;
    void AfterUpdates(float deltaTime) override;
    void ClearOptions();
    void AddOption(const DialogueOption& option, int index);

    Ref<IGUIDialogueControllerStateHandler> _handler;
    Ref<IDialogueObject> _dialogueObject;
    const DialogueData* _currentDialogueData = nullptr;
    GameObjectPool* _pool = nullptr;
    DialogueOption _closeOption;
    std::vector<Ref<GUIDialogueOption>> _options;
    Sequence _appearance;
};
