/// The services library's one entry for advertising. The rules are in `AdsLogic`.
#pragma once

#include <memory>

#include "services/master/ads/AdsLogic.h"

namespace Vexmoor::Master::Ads {

void Initialize(const AdsSettings& settings);
const AdsSettings& Settings();
const AdsState& State();
IAdsProvider& Provider();
void SetProvider(std::unique_ptr<IAdsProvider> provider);

/// No-ads reasons do not enter into it.
bool IsAdReady(AdType type);

// A request that cannot be served, or needs no ad, calls back before it returns.
void ShowInterstitial(Callback<bool> callback, const std::string& placement = {});
void ShowInterstitialWithoutCooldown(Callback<bool> callback, const std::string& placement = {});
void ShowRewarded(Callback<bool> callback, const std::string& placement = {});
void ShowRewardedWithFallback(Callback<bool> callback, const std::string& placement = {});
void ShowAppOpen();

void ShowBanner(const std::string& placement = {});
void HideBanner();
/// Whether it is wanted; it may still be loading.
bool IsBannerShown();
Event<bool>& OnBannerState();

void SetAgeRestriction(bool isRestricted);
/// An interstitial then stands in for a rewarded ad that is not ready.
void SetRewardsFallbackMode(bool isOn);
void SetSkipMode(bool isOn);
void SkipNextAppOpen();
void SetAppOpenEnabled(bool isEnabled);
void SetFakeAdIfNotInterstitial(bool isAllowed);

// Reasons are bits whose meaning the caller chooses.
void AddNoAdsReasons(int reasons);
void RemoveNoAdsReasons(int reasons);
bool HasNoAdsReasons(int reasons);
bool HasAnyNoAdsReason();

void SetInterCooldownAfterReward(int seconds);
void ResetInterstitialCooldown();
float GetInterstitialCooldownRemainder();
void UpdateCurrentInterCooldowns(float firstInterFirstSession, float other);

// For every type of the mask. Text arguments are the placement, then the message.
void AddStartedCallback(AdTypes types, const Callback<const std::string&>& callback);
void RemoveStartedCallback(AdTypes types, const Callback<const std::string&>& callback);
void AddCompletedCallback(AdTypes types, const Callback<const std::string&>& callback);
void RemoveCompletedCallback(AdTypes types, const Callback<const std::string&>& callback);
void AddRevenueCallback(AdTypes types, const Callback<const AdRevenueData&>& callback);
void RemoveRevenueCallback(AdTypes types, const Callback<const AdRevenueData&>& callback);
void AddErrorCallback(AdTypes types, const Callback<const std::string&, const std::string&>& callback);
void RemoveErrorCallback(AdTypes types, const Callback<const std::string&, const std::string&>& callback);

} // namespace Vexmoor::Master::Ads
