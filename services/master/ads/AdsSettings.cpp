/*
 * Ties each ad setting to its JSON key by passing key and field to the visitor in turn. The
 * structures nest, so an interstitial's Android id is found under AppLovin, then InterstitialId,
 * then Android. The keys are written out apart from the field names, so a field can be renamed
 * freely, while changing a key changes the format of the data.
 */
#include "services/master/ads/AdsSettings.h"

namespace Vexmoor::Master {

void AdsSettings::AppLovinSettings::UnitId::Members(JsonMembers& member) {
    member("Android", android);
    member("AndroidAgeRestricted", androidAgeRestricted);
    member("Ios", ios);
    member("IosAgeRestricted", iosAgeRestricted);
}

void AdsSettings::AppLovinSettings::Members(JsonMembers& member) {
    member("AutoLoad", autoLoad);
    member("SdkKey", sdkKey);
    member("AddVersionToPlacement", addVersionToPlacement);
    member("BannerBackgroundColor", bannerBackgroundColor);
    member("DisableBannerAutoRefresh", disableBannerAutoRefresh);
    member("AdaptiveBanner", adaptiveBanner);
    member("BannerWidth", bannerWidth);
    member("BannerPosition", bannerPosition);
    member("InterstitialId", interstitialId);
    member("RewardedId", rewardedId);
    member("AppOpenId", appOpenId);
    member("BannerId", bannerId);
}

void AdsSettings::Members(JsonMembers& member) {
    member("Log", log);
    member("FirstInterFirstSessionCooldown", firstInterFirstSessionCooldown);
    member("InterCooldown", interCooldown);
    member("DropInterTimerAfterRewarded", dropInterTimerAfterRewarded);
    member("InterCooldownAfterReward", interCooldownAfterReward);
    member("FakeAdIfNotInterstitial", fakeAdIfNotInterstitial);
    member("AdsDefaultPlacement", adsDefaultPlacement);
    member("BannerDefaultPlacement", bannerDefaultPlacement);
    member("AppOpenAdsActive", appOpenAdsActive);
    member("AppOpenAdsCooldown", appOpenAdsCooldown);
    member("AppOpenPlacement", appOpenPlacement);
    member("AdSkippedAppOpenActive", adSkippedAppOpenActive);
    member("AdSkippedThreshold", adSkippedThreshold);
    member("ShowBannerOnStart", showBannerOnStart);
    member("NeverSleep", neverSleep);
    member("SleepTimeout", sleepTimeout);
    member("PingNetworkCooldown", pingNetworkCooldown);
    // Has to follow the line that binds the field, because the comparison is made when this line
    // runs; placed earlier, it would test the value held before. The default of 5 passes, 0 does
    // not.
    member.Check("PingNetworkCooldown", pingNetworkCooldown > 0, "must be positive");
    member("ConnectivityCheckUrl", connectivityCheckUrl);
    member("StoreDetailsUrl", storeDetailsUrl);
    member("AppLovin", appLovin);
}

} // namespace Vexmoor::Master
