/*
 * Shows the node, plays the particles and, after the delay, hides the node and reports back once.
 */
#include "ui/buildings/GUISkipBuildingAnimationView.h"

#include <utility>

#include "platform/canvas/CanvasConfetti.h"
#include "platform/tweens/Tweens.h"

void GUISkipBuildingAnimationView::Show(float showSkipDelay, Callback<> onSkipAction) {
    _onSkipAction = std::move(onSkipAction);
    Node().SetActive(true);
    particles->Play();
    Tweens::DelayedCall(showSkipDelay, {this, &GUISkipBuildingAnimationView::Finish}).InRealTime();
}

void GUISkipBuildingAnimationView::Finish() {
    Node().SetActive(false);
    // The callback is taken out before it runs, so one that calls Show again doesn't have its
    // successor wiped.
    std::exchange(_onSkipAction, {})();
}
