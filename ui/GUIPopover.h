/// The base of the modal popovers, which play a "Show" and a "Hide" clip.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

class Animator;
class Canvas;
class CanvasGroup;
class GUIHUDView;

namespace UI {

/// Neither `Show` nor `Hide` asks whether it is shown already. A show asked for during a hide waits for its end.
class GUIPopover : public Component {
public:
    static constexpr const char* ShowTrigger = "Show";
    static constexpr const char* HideTrigger = "Hide";

    Required<Canvas> popoverCanvas{"popoverCanvas"};
    Required<Animator> animator{"animator"};
    /// When set, its controls do nothing on the way out.
    Ref<CanvasGroup> controls;
    std::string analyticsId;

    /// When a show or a hide begins.
    Event<GUIPopover&> WillChangeShownState;
    /// When it has ended, after `IsShown` has changed.
    Event<GUIPopover&> ChangedShownState;

    /// Gives it the display, which it hides while it is up.
    void Init(GUIHUDView& hud);

    const std::string& Id() const { return analyticsId; }
    /// From the end of a show to the end of the next hide.
    bool IsShown() const { return _isShown; }

    /// `onCompleted` runs before `IsShown` is true.
    void Show(Callback<> onCompleted = {});
    /// `onCompleted` runs before the object is switched off.
    void Hide(Callback<> onCompleted = {});
    void ShowPopover() { Show(); }
    void OnHide() { Hide(); }

protected:
    virtual void WillShow() {}
    virtual void WillHide() {}

private:
    Routine RunShow(Callback<> onCompleted);
    Routine RunHide(Callback<> onCompleted);
    void Announce(void (GUIPopover::*hook)(), bool isShowing);

    Ref<GUIHUDView> _hud;
    bool _isShown = false;
    int _runningHides = 0;
    std::vector<Callback<>> _waitingRequests;
};

} // namespace UI
