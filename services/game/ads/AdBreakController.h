/// While forced ads are on, announces an ad break every so often and pays a little money for watching it.
#pragma once

#include "platform/scene/Component.h"

class AdsController;
class GUIController;

class AdBreakController final : public Component {
public:
    // In real seconds.
    float firstTimeBreakTimerCooldown = 180;
    float breakTimerCooldown = 120;
    /// When a break is due while a popover is up.
    float shortCooldown = 15;
    int reward = 5;

    void Init(GUIController& guiController, AdsController& adsController);

    bool IsAdBreakShown() const { return _isBreakShown; }
    bool IsAnyPopoverShown() const { return _shownPopoversCount > 0; }
    void SetIsAdsActive(bool isAdsActive);
    void SetIsPaused(bool isPaused) { _isPaused = isPaused; }
    void ResetBreakTimer() { ArmTimer(breakTimerCooldown); }

private:
    void EachFrame(float deltaTime) override;
    void ArmTimer(float cooldown);
    void OnPopoverShownChanged(bool isShown) { _shownPopoversCount += isShown ? 1 : -1; }
    void OnContinue();
    void PayReward();

    Ref<AdsController> _adsController;
    Ref<GUIController> _guiController;
    float _timerCooldown = 0;
    double _lastBreakTimerTime = 0;
    bool _isAdsActive = false;
    bool _isBreakShown = false;
    bool _isPaused = false;
    int _shownPopoversCount = 0;
};
