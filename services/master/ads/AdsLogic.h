/// The rules by which an ad may be shown now.
#pragma once

#include "services/master/ads/IAdsProvider.h"
#include "services/master/core/Save.h"

namespace Vexmoor::Master {

/// Times are real seconds since the application started.
struct AdsState {
    /// The first session, in which no interstitial or rewarded ad has finished yet.
    bool firstInterFirstSession = false;
    /// Every request succeeds without an ad.
    bool skipModeActive = false;
    float lastInterstitialTime = 0;
    float lastPausedTime = 0;
    /// While any bit is set there is no banner, interstitial or app-open ad.
    int noAdsReasons = 0;
    bool internetReachable = true;
    float time = 0;
    float interstitialCooldown = 0;
    /// The banner is wanted.
    bool showBanner = false;
    bool allRewardsFallback = false;
    /// The coming pause and return are an ad's own.
    bool pausedByAppOpenOrReward = false;
    bool skipNextAppOpen = false;

    bool NoAdsActive() const { return noAdsReasons != 0; }
    std::string ToString() const;
};

/// Keeps nothing of its own: it works on the settings, state and provider it is given, which must outlive it.
class AdsLogic final : public Object {
public:
    AdsLogic(const AdsSettings& settings, AdsState& state, const std::unique_ptr<IAdsProvider>& provider)
        : _settings(settings), _state(state), _provider(provider) {}

    static void Log(const AdsSettings& settings, const std::string& message);
    static std::string VerifyPlacementNotEmpty(const std::string& placement, const AdsSettings& settings);

    /// Also starts the provider.
    void InitializeState(ISave& store, float time, bool isInternetReachable);
    void PreloadAds(int index = 0);
    void SetAgeRestriction(ISave& store, bool isRestricted);

    void OnUpdate(float now, bool isInternetReachable);
    void OnPause(bool pause, float now);
    void OnAdCompleted(AdType type);

    bool IsAdReady(AdType type) const;
    float GetInterstitialCooldownRemainder() const;
    void ShowInterstitial(Callback<bool> callback, const std::string& placement);
    void ShowInterstitialWithoutCooldown(Callback<bool> callback, const std::string& placement);
    void ShowRewarded(Callback<bool> callback, const std::string& placement);
    void ShowRewardedWithFallback(Callback<bool> callback, const std::string& placement);
    void ShowAppOpen();
    void ShowBanner(const std::string& placement);
    void HideBanner();
    void AddNoAdsReasons(int reasons);
    void RemoveNoAdsReasons(int reasons);

private:
    void LogState(const std::string& action) const;
    void RestartCooldown(int seconds);
    bool AreForcedAdsOff() const { return _state.skipModeActive || _state.NoAdsActive(); }
    bool TryShowRewarded(const Callback<bool>& callback, const std::string& placement);
    Callback<bool> FinishingRewarded(Callback<bool> callback);

    const AdsSettings& _settings;
    AdsState& _state;
    const std::unique_ptr<IAdsProvider>& _provider;
};

} // namespace Vexmoor::Master
