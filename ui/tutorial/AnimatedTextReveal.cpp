/*
 * Reveals a text by raising the alpha of its characters in a staggered wave. One routine runs at a
 * time, and it either reaches the end and raises the event or is stopped with the text fully
 * opaque.
 */
#include "ui/tutorial/AnimatedTextReveal.h"

#include "platform/canvas/Label.h"

namespace {

constexpr int Opaque = 255;

} // namespace

void AnimatedTextReveal::StartAnimating() {
    StopAnimating();
    _isAnimating = true;
    _fadeCoroutine = Reveal();
}

void AnimatedTextReveal::StopAnimating() {
    if (!std::exchange(_isAnimating, false)) return;
    _fadeCoroutine.Stop();
    SetAllCharactersAlpha(Opaque);
}

Routine AnimatedTextReveal::Reveal() {
    const int count = textMesh->CharacterCount();
    // With a spread of 10 the step is 25, and 11 iterations fill a character, the last capped at
    // 255. A spread above 255 would give a step of 0, hence the minimum of 1.
    const int step = characterSpread > 0 ? std::max(Opaque / characterSpread, 1) : 1;
    const int iterationsToFill = Opaque / step + 1;
    SetAllCharactersAlpha(0);
    for (int iteration = 0; iteration <= count + iterationsToFill; ++iteration) {
        for (int index = 0; index <= iteration && index < count; ++index) {
            SetAlpha(index, std::min((iteration - index + 1) * step, Opaque));
        }
        co_await Seconds(0.27f - 0.01f * fadeSpeed);
    }
    // Cleared first, so listeners already find `IsAnimating()` false.
    _isAnimating = false;
    OnAnimatingCompleted();
}

void AnimatedTextReveal::SetAlpha(int index, int alpha) {
    // A change of language may have shortened the text.
    if (index >= textMesh->CharacterCount() || !textMesh->IsCharacterVisible(index)) return;
    textMesh->SetCharacterTint(index, textMesh->CharacterTint(index).WithAlpha(static_cast<float>(alpha) / Opaque));
}

void AnimatedTextReveal::SetAllCharactersAlpha(int alpha) {
    for (int index = 0; index < textMesh->CharacterCount(); ++index) SetAlpha(index, alpha);
}
