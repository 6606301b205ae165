/// A developer's button: held down, it reports the prisoner in the middle of the screen.
#pragma once

#include "platform/canvas/Pointers.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Event.h"
#include "platform/tweens/Tween.h"

class Prisoner;

class DebugActionButton final : public RectComponent, public IPointerHandler {
public:
    /// In real seconds.
    float holdTime = 1;

    Event<Prisoner&> OnPrisonerSelected;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ReportAimedPrisoner();

    Tween _hold;
};
