/// What the ads facade needs of an ad network.
#pragma once

#include "platform/core/Event.h"
#include "platform/math/Shapes.h"
#include "services/master/ads/AdsSettings.h"
#include "services/master/revenue/AdRevenueData.h"

namespace Vexmoor::Master {

/// Text arguments of the events are the placement, then the message.
class IAdsProvider {
public:
    virtual ~IAdsProvider() = default;

    Event<> OnInitialized;
    Event<AdType, const AdRevenueData&> OnAdRevenue;
    Event<AdType, const std::string&> OnAdStarted;
    Event<AdType, const std::string&> OnAdCompleted;
    Event<AdType, const std::string&, const std::string&> OnAdError;
    Event<AdType> OnAdLoaded;
    Event<const std::string&> OnLocalAdCompleted;
    Event<bool> OnBannerState;

    virtual bool IsInitialized() const = 0;
    /// The settings outlive the provider.
    virtual void Initialize(const AdsSettings& settings) = 0;
    /// `onComplete` runs once the ad is ready, which may be never.
    virtual void LoadAd(AdType type, Callback<> onComplete) = 0;
    virtual bool IsAdReady(AdType type) const = 0;
    virtual Rect GetBannerRect(float scaleFactor, float marginTop, float marginSides, float marginBottom) const = 0;
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowAppOpen(Callback<> callback, const std::string& placement) = 0;
    virtual void ShowInterstitial(Callback<bool> callback, const std::string& placement) = 0;
    /// Reports whether the reward was earned.
    virtual void ShowRewarded(Callback<bool> callback, const std::string& placement) = 0;
    virtual void ShowLocalAd(Callback<> callback, const std::string& placement) = 0;
    virtual void SetAgeRestriction(bool isRestricted) = 0;
    virtual void Update() = 0;
};

} // namespace Vexmoor::Master
