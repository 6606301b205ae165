/// While forced ads are on, shows an interstitial when the screen has not been touched for a while.
#pragma once

#include "platform/scene/Component.h"

class AdBreakController;
class AdsController;
class GlobalInputTracker;

class AdInteractivityController final : public Component {
public:
    /// In real seconds.
    float interactivityTriggerTime = 60;

    void Init(GlobalInputTracker& inputTracker, AdsController& adsController, AdBreakController& adBreakController);
    void SetActive(bool isActive);
    void ResetTimer();

private:
    void EachFrame(float deltaTime) override;
    void OnUserInteractionChanged(bool isInteracting);
    void RestartTimer();

    Ref<AdsController> _adsController;
    Ref<AdBreakController> _adBreakController;
    bool _isAdsActive = false;
    bool _isTimerActive = false;
    double _lastInteractionTime = 0;
};
