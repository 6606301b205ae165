/*
 * Runs a modal popover through its show and hide clips and keeps requests in order when they
 * overlap. `Show` and `Hide` do the immediate part through `Announce`, then start a routine that
 * waits for the clip, runs the callback and reports the new state. `_runningHides` and
 * `_waitingRequests` link the two: a show that arrives during a hide is queued, and the last hide
 * to end replays the queue.
 */
#include "ui/GUIPopover.h"

#include "foundation/animation/AnimatorExtensions.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Engine.h"
#include "ui/hud/GUIHUDView.h"

namespace UI {

void GUIPopover::Init(GUIHUDView& hud) {
    _hud = hud;
}

void GUIPopover::Show(Callback<> onCompleted) {
    if (_runningHides > 0) return _waitingRequests.push_back({this, [this, onCompleted] { Show(onCompleted); }});
    // The hook and the event run before the object is switched on, so `WillShow` can fill in the
    // content before it is seen, but cannot count on an active object.
    Announce(&GUIPopover::WillShow, true);
    // The object has to be active before the routine sets the trigger, or the clip would not play
    // and the wait for its end would have nothing to wait for.
    Node().SetActive(true);
    popoverCanvas->SetEnabled(true);
    RunShow(std::move(onCompleted));
}

void GUIPopover::Hide(Callback<> onCompleted) {
    // Only a show can start the queue. Once one waits, a later hide has to line up behind it, or
    // it would run first and the popover would end up shown.
    if (!_waitingRequests.empty())
        return _waitingRequests.push_back({this, [this, onCompleted] { Hide(onCompleted); }});
    Announce(&GUIPopover::WillHide, false);
    // A count and not a flag, because a second hide may start while the first still runs, and
    // waiting shows must not start until both have ended.
    ++_runningHides;
    RunHide(std::move(onCompleted));
}

void GUIPopover::Announce(void (GUIPopover::*hook)(), bool isShowing) {
    if (_hud) _hud->SetHUDHidden(isShowing, true);
    if (controls) controls->SetInteractable(isShowing);
    (this->*hook)();
    WillChangeShownState(*this);
}

Routine GUIPopover::RunShow(Callback<> onCompleted) {
    animator->SetTrigger(ShowTrigger);
    co_await AnimatorExtensions::WaitForAnimationEndByState(animator, ShowTrigger);
    onCompleted();
    _isShown = true;
    ChangedShownState(*this);
}

Routine GUIPopover::RunHide(Callback<> onCompleted) {
    if (Node().IsActive()) {
        animator->SetTrigger(HideTrigger);
        co_await AnimatorExtensions::WaitForAnimationEndByState(animator, HideTrigger);
    } else {
        // An animator that is switched off would never play the clip.
        co_await NextFrame();
    }
    // The steps below have to be reached whatever the callback does: if the count stayed above
    // zero, each later show would wait for good.
    Engine::Guard(onCompleted);
    popoverCanvas->SetEnabled(false);
    Node().SetActive(false);
    _isShown = false;
    --_runningHides;
    ChangedShownState(*this);

    if (_runningHides > 0) co_return;
    // The queue is emptied before it is replayed, so requests can queue again. With show, hide,
    // show waiting, the first two start at once, and the third finds a hide running and goes into
    // the new queue.
    for (const Callback<>& request : std::exchange(_waitingRequests, {})) request();
}

} // namespace UI
