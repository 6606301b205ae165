/// The game's one way to ads: rewarded ads on request, and the switch for the banner and the forced ads.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "services/game/ads/AdPlacement.h"

class AdBreakController;
class AdInteractivityController;
class AdsInterstitialTriggersController;
class GlobalInputTracker;
class GUIController;
class MobilePlayerInputHandler;
class TasksController;

class AdsController final : public Component {
public:
    Required<AdsInterstitialTriggersController> adsInterstitialTriggersController{"adsInterstitialTriggersController"};
    Required<AdBreakController> adBreakController{"adBreakController"};
    Required<AdInteractivityController> adInteractivityController{"adInteractivityController"};

    Event<const std::string&> OnInterstitialStarted;
    Event<const std::string&> OnInterstitialShown;
    Event<const AdPlacement&> OnRewardedAdStarted;
    Event<const AdPlacement&, bool> OnRewardedAdShown;

    void Init(MobilePlayerInputHandler& inputHandler, TasksController& tasksController, GUIController& guiController,
              GlobalInputTracker& globalInputTracker);

    bool IsRewardedAdReady() const;
    bool IsInterstitialReady() const;

    /// Reports whether the reward was earned. With no ad ready, false arrives before this returns.
    void ShowRewardedAd(Callback<bool> onComplete, AdPlacement placement);
    /// False, and nothing happens, when none is ready. `onShown` runs only after one that was really shown.
    bool TryShowInterstitial(const std::string& triggerName, Callback<> onShown = {});
    void HandleInterstitialTrigger(const std::string& triggerName);

    void UpdateBanner(bool isVisible);
    void SetAdInactiveFromDayComplete();
    void SetAdActiveFromDayComplete();

    /// The forced-ads switch, which starts off. Rewarded ads do not depend on it.
    void SetAdsActive(bool isAdsActive);

private:
    void PrepareForAd();
    void ResumeAdBreak();

    Ref<MobilePlayerInputHandler> _inputHandler;
    bool _isAdsActive = false;
};
