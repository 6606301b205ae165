/*
 * Stands between the game and the Ads service. Both kinds of full-screen ad follow one path:
 * PrepareForAd pauses the ad break and resets input, a started event goes out, and the result
 * callback resumes the break and reports. SetAdsActive passes the forced-ads switch on to the
 * banner and the three controllers, which call back into this class for their interstitials.
 */
#include "services/game/ads/AdsController.h"

#include "platform/firstperson/MobilePlayerInputHandler.h"
#include "services/game/ads/AdBreakController.h"
#include "services/game/ads/AdInteractivityController.h"
#include "services/game/ads/AdsInterstitialTriggersController.h"
#include "services/master/ads/Ads.h"

using namespace Vexmoor::Master;

void AdsController::Init(MobilePlayerInputHandler& inputHandler, TasksController& tasksController,
                         GUIController& guiController, GlobalInputTracker& globalInputTracker) {
    _inputHandler = inputHandler;
    adsInterstitialTriggersController->Init(tasksController, guiController, *this);
    adBreakController->Init(guiController, *this);
    adInteractivityController->Init(globalInputTracker, *this, *adBreakController);
}

bool AdsController::IsRewardedAdReady() const {
    return Ads::IsAdReady(AdType::Rewarded);
}

bool AdsController::IsInterstitialReady() const {
    return Ads::IsAdReady(AdType::Interstitial);
}

void AdsController::ShowRewardedAd(Callback<bool> onComplete, AdPlacement placement) {
    // Must come before the ad is requested: the result can arrive during that call, and pausing
    // afterwards would undo its ResumeAdBreak.
    PrepareForAd();
    OnRewardedAdStarted(placement);
    // Captures copies, because the result may come after this method has returned and its
    // arguments are gone. The ad break resumes on success and failure alike.
    const auto onResult = [=, this](bool success) {
        onComplete(success);
        ResumeAdBreak();
        OnRewardedAdShown(placement, success);
    };
    Ads::ShowRewarded({this, onResult}, placement.GetCombinedPath());
}

bool AdsController::TryShowInterstitial(const std::string& triggerName, Callback<> onShown) {
    // Leaves before anything is paused or announced, so a false result needs no tidying up by the
    // caller.
    if (!IsInterstitialReady()) return false;
    PrepareForAd();
    OnInterstitialStarted(triggerName);
    const auto onResult = [=, this](bool success) {
        // After a failure the ad break stays paused until some later ad has run.
        if (!success) return;
        ResumeAdBreak();
        onShown();
        OnInterstitialShown(triggerName);
    };
    // The trigger name goes to the two events, not to the service, which gets the same placement
    // for every interstitial.
    Ads::ShowInterstitial({this, onResult}, "default");
    return true;
}

void AdsController::HandleInterstitialTrigger(const std::string& triggerName) {
    // Triggers are dropped, not queued, while forced ads are off or the ad break popup is up.
    if (_isAdsActive && !adBreakController->IsAdBreakShown()) TryShowInterstitial(triggerName);
}

void AdsController::UpdateBanner(bool isVisible) {
    // Asking for the banner with forced ads off hides it, so callers may pass true without
    // checking the switch.
    _isAdsActive&& isVisible ? Ads::ShowBanner() : Ads::HideBanner();
}

void AdsController::SetAdInactiveFromDayComplete() {
    // Leaves _isAdsActive alone, so SetAdActiveFromDayComplete can bring the banner back if the
    // switch is still on.
    Ads::HideBanner();
}

void AdsController::SetAdActiveFromDayComplete() {
    UpdateBanner(true);
}

void AdsController::SetAdsActive(bool isAdsActive) {
    // Stored first because UpdateBanner reads it; the call with true then shows or hides the
    // banner to match.
    _isAdsActive = isAdsActive;
    UpdateBanner(true);
    adsInterstitialTriggersController->SetActive(isAdsActive);
    adBreakController->SetIsAdsActive(isAdsActive);
    adInteractivityController->SetActive(isAdsActive);
}

void AdsController::PrepareForAd() {
    adBreakController->SetIsPaused(true);
    _inputHandler->ResetInput();
}

void AdsController::ResumeAdBreak() {
    adBreakController->SetIsPaused(false);
    // Real time goes on during the pause, so without a new start a break could fall due the moment
    // the ad closes.
    adBreakController->ResetBreakTimer();
}
