/// Plays the cook's animations one at a time.
#pragma once

#include "foundation/animation/CookAnimatorTrigger.h"
#include "foundation/animation/TriggerPlayer.h"
#include "platform/scene/Component.h"

// Moments within an animation at which an object changes hands, so that it does not wait for the
// animation's end.
NAMED_ENUM(CookAnimationEvent, PickUpFood, PutFood, GiveTray);

class CookAnimatorController final : public Component {
public:
    Required<Animator> animator{"animator"};

    // Every request carries its own callbacks, and those not given are empty. A caller that needs
    // only a moment inside the animation, as when handing over a tray, can leave out the
    // completion.
    void SetTrigger(CookAnimatorTrigger trigger, Callback<> onCompleted = {}, Callback<> onCancelled = {},
                    Callback<CookAnimationEvent> onAnimationEvent = {}) {
        _triggers.Set(*animator, trigger, std::move(onCompleted), std::move(onCancelled), std::move(onAnimationEvent));
    }

    void OnTriggerCompleted(CookAnimatorTrigger trigger) { _triggers.OnCompleted(trigger); }
    void OnAnimationEvent(CookAnimationEvent event) { _triggers.OnMoment(event); }

private:
    TriggerPlayer<CookAnimatorTrigger, CookAnimationEvent> _triggers{&CookAnimatorTriggerExtension::GetAnimationName};
};
