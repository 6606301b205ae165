/// The ads provider over the mediation service, with the house ad for when the device is offline.
#pragma once

#include <memory>
#include <vector>

#include "services/master/ads/AdUnit.h"
#include "services/master/ads/IAdsProvider.h"

namespace Vexmoor::Master {

class AppLovinAds final : public Object, public IAdsProvider {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const AdsSettings& settings) override;
    void LoadAd(AdType type, Callback<> onComplete) override;
    bool IsAdReady(AdType type) const override;
    Rect GetBannerRect(float scaleFactor, float marginTop, float marginSides, float marginBottom) const override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    void ShowAppOpen(Callback<> callback, const std::string& placement) override;
    void ShowInterstitial(Callback<bool> callback, const std::string& placement) override;
    void ShowRewarded(Callback<bool> callback, const std::string& placement) override;
    void ShowLocalAd(Callback<> callback, const std::string& placement) override;
    void SetAgeRestriction(bool isRestricted) override;
    void Update() override;

    /// The service is told the application's version with each placement; it is taken off what comes back.
    std::string GetPlacementForAd(const std::string& placement) const;
    std::string GetPlacementForCallback(const std::string& placement) const;

private:
    /// What the house ad interrupted, and who waits for it.
    struct LocalAdShow {
        float volume = 1;
        bool wasSoundPaused = false;
        float timeScale = 1;
        std::string placement;
        Callback<> callback;
    };

    static Routine WaitingCompleteLoadCoroutine(Coroutines& runner, Ref<AppLovinAds> provider, AdType type,
                                                Callback<> onComplete);

    const AdsSettings::AppLovinSettings& Settings() const { return _settings->appLovin; }
    AdUnit* FindUnit(AdType type) const;
    void OnSdkInitialized();
    void ForwardRevenue(AdRevenueData data);
    void OnLocalAdHidden();

    const AdsSettings* _settings = nullptr;
    std::vector<std::unique_ptr<AdUnit>> _adUnits;
    bool _isInitialized = false;
    /// More than one only if a request came while the house ad was up.
    std::vector<LocalAdShow> _localAdShows;
};

} // namespace Vexmoor::Master
