/*
 * Counts real time towards the next ad break and shows a popup announcing it. EachFrame opens the
 * popup once the cooldown has passed, no tracked popover is up and an interstitial is ready;
 * OnContinue then asks AdsController for the ad. AdsController in turn pauses this component
 * during an ad and restarts its timer afterwards. The popover count that Init sets up is also read
 * by AdInteractivityController.
 */
#include "services/game/ads/AdBreakController.h"

#include "platform/core/Time.h"
#include "services/game/ads/AdsController.h"
#include "ui/GUIController.h"
#include "ui/admission/GUIAcceptPopover.h"
#include "ui/daysummary/GUIDayCompletedPopover.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/notifications/GUINotificationView.h"
#include "ui/notifications/GUITaskCompletedPanel.h"
#include "ui/offers/GUIAdBreakPopover.h"
#include "ui/offers/GUIGetRewardablePopover.h"
#include "ui/offers/GUIShopPopover.h"
#include "ui/rehabilitation/GUIRehabCompletePopover.h"
#include "ui/rehabilitation/GUIRehabilitationGamePopover.h"

void AdBreakController::Init(GUIController& guiController, AdsController& adsController) {
    _guiController = guiController;
    _adsController = adsController;
    UI::GUIPopover* tracked[] = {guiController.dayCompletePopover, guiController.shopPopover,
                                 guiController.rewardableCookPopover, guiController.rewardableMoneyPopover,
                                 guiController.rehabilitationGamePopover};
    // Each event adds or takes one from a shared count that starts at zero, so these popovers must
    // be hidden when Init runs, and each showing must be matched by one hiding.
    for (UI::GUIPopover* popover : tracked) {
        popover->ChangedShownState +=
            {this, [this](UI::GUIPopover& changed) { OnPopoverShownChanged(changed.IsShown()); }};
    }
    // This event passes the shown state itself, so the method can be bound directly, without
    // asking the popover.
    guiController.rehabilitationCompletedPopover->ChangedShownState +=
        {this, &AdBreakController::OnPopoverShownChanged};
    guiController.acceptPrisonersPopover->ChangedShownState += {this, &AdBreakController::OnPopoverShownChanged};
    ArmTimer(firstTimeBreakTimerCooldown);
}

void AdBreakController::SetIsAdsActive(bool isAdsActive) {
    // Setting the same value again changes nothing, which keeps OnContinue from being subscribed
    // twice and the timer from starting over.
    if (std::exchange(_isAdsActive, isAdsActive) == isAdsActive) return;
    Event<>& onContinue = _guiController->adBreakPopup->OnContinue;
    if (!isAdsActive) return onContinue -= {this, &AdBreakController::OnContinue};
    onContinue += {this, &AdBreakController::OnContinue};
    // Time spent with ads off does not count: switched on at second 100 with a cooldown of 120,
    // the break falls due after second 220.
    ResetBreakTimer();
}

void AdBreakController::EachFrame(float) {
    if (!_isAdsActive || _isPaused || _isBreakShown || Time::Real() - _lastBreakTimerTime <= _timerCooldown) return;
    // An open popover delays the break by the short cooldown, but a missing ad costs a full one.
    // Either way the timer is armed again, so the checks do not repeat every frame.
    if (IsAnyPopoverShown()) return ArmTimer(shortCooldown);
    if (!_adsController->IsInterstitialReady()) return ResetBreakTimer();
    _isBreakShown = true;
    _guiController->adBreakPopup->Show();
}

void AdBreakController::ArmTimer(float cooldown) {
    _lastBreakTimerTime = Time::Real();
    _timerCooldown = cooldown;
}

void AdBreakController::OnContinue() {
    // A refusal starts the wait again here. If the ad does start, AdsController restarts the timer
    // once it has been shown.
    if (!_adsController->TryShowInterstitial(AdRewardableTriggers::AdBreakTrigger,
                                             {this, &AdBreakController::PayReward}))
        ResetBreakTimer();
    // Cleared whether or not an ad came, since EachFrame and the interstitial triggers hold back
    // while it is set.
    _isBreakShown = false;
    _guiController->adBreakPopup->Hide();
}

// Runs as the onShown callback of the interstitial, so an ad that fails pays nothing.
void AdBreakController::PayReward() {
    _guiController->hudView->notificationView->taskCompletedPanel->ShowMoneyReward(reward);
}
