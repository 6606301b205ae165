/// Shows and hides one part of the interface.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"

class GUIFadeAnimator : public Component {
public:
    /// When a change has run its course. One that is replaced on the way reports nothing, nor runs its callback.
    Event<bool> OnStateChanged;

    /// For the owner to call once, before the first change.
    virtual void OnStart() {}

    void SetVisible(bool isVisible, bool animated, Callback<> onCompletion = {});
    void Show() { SetVisible(true, false); }
    void Hide() { SetVisible(false, false); }
    void ShowAnimated() { SetVisible(true, true); }
    void HideAnimated() { SetVisible(false, true); }

protected:
    virtual Tween CreateTween(bool isVisible) = 0;
    virtual void ApplyInstantState(bool isVisible) = 0;
    /// At the end of either kind of change, before anybody hears of it.
    virtual void OnArrived(bool /*isVisible*/) {}

private:
    Tween _tween;
};
