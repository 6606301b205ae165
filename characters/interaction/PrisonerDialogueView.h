/// A speech bubble in the world that can hide itself after a while.
#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

class Label;
struct DialogueData;

class PrisonerDialogueView final : public Component {
public:
    Required<Label> dialogueText{"dialogueText"};
    Required<SceneObject> dialogueContainer{"dialogueContainer"};
    float timeToShow = 3;

    void Init(SceneObject& lookAtTarget);
    void ShowDialogue(const DialogueData& data, bool autohide);
    void RunHideTimer();
    void Hide();

private:
    void EachFrame(float deltaTime) override;
    Routine HideLater();

    Ref<SceneObject> _lookAtTarget;
    Routine _hiding;
};
