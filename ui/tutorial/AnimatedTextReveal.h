/// Types a label's text: each character fades in a moment after the one before.
#pragma once

#include "platform/core/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

class Label;

class AnimatedTextReveal final : public Component {
public:
    Required<Label> textMesh{"textMesh"};
    /// Each unit takes 0.01 s off the 0.27 s between two characters.
    float fadeSpeed = 20;
    /// About how many characters are fading in at once.
    int characterSpread = 10;

    /// Not raised for a reveal that is stopped.
    Event<> OnAnimatingCompleted;

    bool IsAnimating() const { return _isAnimating; }
    void StartAnimating();
    /// Shows the whole text.
    void StopAnimating();

private:
    Routine Reveal();
    void SetAlpha(int index, int alpha);
    void SetAllCharactersAlpha(int alpha);

    Routine _fadeCoroutine;
    bool _isAnimating = false;
};
