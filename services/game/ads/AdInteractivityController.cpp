/*
 * Measures how long the player has left the screen alone and asks for an interstitial when that
 * passes the limit. Touches stop the timer and their end restarts it from zero. EachFrame does the
 * asking, and holds back while AdBreakController counts an open popover.
 */
#include "services/game/ads/AdInteractivityController.h"

#include "platform/core/Time.h"
#include "services/game/ads/AdBreakController.h"
#include "services/game/ads/AdsController.h"
#include "services/game/ads/GlobalInputTracker.h"

void AdInteractivityController::Init(GlobalInputTracker& inputTracker, AdsController& adsController,
                                     AdBreakController& adBreakController) {
    _adsController = adsController;
    _adBreakController = adBreakController;
    inputTracker.OnUserInteractionChanged += {this, &AdInteractivityController::OnUserInteractionChanged};
}

void AdInteractivityController::SetActive(bool isActive) {
    // A repeated call must not restart a wait that is already running.
    if (_isAdsActive == isActive) return;
    _isAdsActive = _isTimerActive = isActive;
    if (isActive) ResetTimer();
}

void AdInteractivityController::ResetTimer() {
    _lastInteractionTime = Time::Real();
}

void AdInteractivityController::RestartTimer() {
    ResetTimer();
    _isTimerActive = true;
}

void AdInteractivityController::EachFrame(float) {
    if (!_isAdsActive || !_isTimerActive || Time::Real() - _lastInteractionTime <= interactivityTriggerTime) return;
    const Callback<> onShown{this, &AdInteractivityController::RestartTimer};
    // The popover test comes first, so no ad is requested over an open popover.
    if (!_adBreakController->IsAnyPopoverShown() &&
        _adsController->TryShowInterstitial(AdRewardableTriggers::AdInteractivityTrigger, onShown)) {
        // Stopped so that the next frame does not ask again; RestartTimer, or the end of a touch,
        // sets it going.
        _isTimerActive = false;
    } else {
        // With a popover up or no ad ready, a whole new wait begins instead of a try on every
        // frame.
        ResetTimer();
    }
}

void AdInteractivityController::OnUserInteractionChanged(bool isInteracting) {
    if (!_isAdsActive) return;
    // Idle time runs from the release: a touch held from second 100 to 130 makes the ad due after
    // 190 when the limit is 60.
    if (!isInteracting) ResetTimer();
    _isTimerActive = !isInteracting;
}
