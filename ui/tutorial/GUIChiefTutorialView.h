/// The chief's overlay: he says a few texts, each typed out, and the player taps through them.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class AnimatedTextReveal;
class Animator;
class Label;
struct ChiefTutorialStepConfig;

enum class GUIChiefTutorialViewAnimationState { Hidden, Showing, Shown, Hiding };

/// Its clips "Show" and "Hide" end with the events "ShowAnimationTrigger" and "HideAnimationTrigger".
class GUIChiefTutorialViewAnimator final : public Component {
public:
    Required<Animator> animator{"animator"};

    void PlayShow(Callback<> onComplete);
    void PlayHide(Callback<> onComplete);
    void ShowAnimationTrigger() { _onShowComplete(); }
    void HideAnimationTrigger() { _onHideComplete(); }

private:
    void WhenCreated() override;

    Callback<> _onShowComplete;
    Callback<> _onHideComplete;
};

class GUIChiefTutorialView final : public Component {
public:
    Required<Label> stepText{"stepText"};
    Required<AnimatedTextReveal> stepTypingTextReveal{"stepTypingTextReveal"};
    Required<SceneObject> tapToContinueView{"tapToContinueView"};
    Required<GUIChiefTutorialViewAnimator> chiefViewAnimator{"chiefViewAnimator"};

    void ShowChiefTutorialStepConfig(const ChiefTutorialStepConfig& stepConfig, Callback<> completed);
    void Hide();
    /// Completes the text that is being typed, or goes on to the next.
    void OnBackgroundTapped();

private:
    using State = GUIChiefTutorialViewAnimationState;

    void OnShown();
    void OnHidden();
    void ShowCurrentText();
    bool IsAtLastText() const;
    void UpdateTapToContinue();

    Callback<> _completed;
    int _currentTextIndex = 0;
    const ChiefTutorialStepConfig* _stepConfig = nullptr;
    State _animationState = State::Hidden;
};
