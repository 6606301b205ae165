/// The bubbles over a speaker: a small one that closes by itself, and a big one that waits to be closed.
#pragma once

#include "platform/tweens/Tween.h"
#include "ui/markers/IndicatorView.h"

class Animator;
class CanvasGroup;
class Label;
struct DialogueData;

class GUIDialogueOnScreenViewAnimator final : public Component {
public:
    /// Each sits on its bubble's container.
    Required<Animator> smallAnimator{"smallAnimator"};
    Required<Animator> bigAnimator{"bigAnimator"};

    void Show(bool isSmall);
    void Close(bool isSmall);
};

class GUIDialogueOnScreenView final : public IndicatorView {
public:
    Required<CanvasGroup> canvasGroup{"canvasGroup"};
    Required<Label> smallDialogueLocalize{"smallDialogueLocalize"};
    Required<Label> bigDialogueLocalize{"bigDialogueLocalize"};
    Required<GUIDialogueOnScreenViewAnimator> animator{"animator"};
    /// In real seconds.
    float timeToShow = 3;

    /// `completion` runs when a small bubble closes by itself.
    void ShowDialogue(const DialogueData& data, bool showSmall, Callback<> completion = {});
    void Hide();
    void SetIsInFrontOfCamera(bool isInFront) override;

private:
    void OnTimeIsUp();

    Callback<> _completion;
    bool _isSmall = false;
    Tween _currentTimer;
};
