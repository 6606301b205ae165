/// The rules and ids by which ads are shown. Times are seconds.
#pragma once

#include <string>
#include <vector>

#include "platform/sdk/AdMediationSdk.h"
#include "services/master/ads/AdType.h"

namespace Vexmoor::Master {

struct AdsSettings {
    struct AppLovinSettings {
        struct UnitId {
            /// These two serve every platform.
            std::string android;
            std::string androidAgeRestricted;
            std::string ios;
            std::string iosAgeRestricted;

            void Members(JsonMembers& member);
        };

        /// Loaded one after another; a format that has no id, or never loads, holds up those after it.
        std::vector<AdType> autoLoad{AdType::Interstitial, AdType::Rewarded, AdType::AppOpen, AdType::Banner};
        std::string sdkKey;
        bool addVersionToPlacement = true;
        Color bannerBackgroundColor{1, 1, 1, 0};
        bool disableBannerAutoRefresh = false;
        bool adaptiveBanner = false;
        int bannerWidth = 320;
        Sdk::BannerPosition bannerPosition = Sdk::BannerPosition::BottomCenter;
        UnitId interstitialId;
        UnitId rewardedId;
        UnitId appOpenId;
        UnitId bannerId;

        void Members(JsonMembers& member);
    };

    bool log = false;
    /// Until the first interstitial or rewarded ad of the first session.
    int firstInterFirstSessionCooldown = 90;
    int interCooldown = 60;
    bool dropInterTimerAfterRewarded = true;
    int interCooldownAfterReward = 60;
    /// Offline, the house ad stands in for an interstitial.
    bool fakeAdIfNotInterstitial = true;
    std::string adsDefaultPlacement = "placeholder";
    std::string bannerDefaultPlacement = "banner";
    bool appOpenAdsActive = false;
    /// How long the application must have been in the background.
    int appOpenAdsCooldown = 180;
    std::string appOpenPlacement = "appopen";
    /// An ad that closes within the threshold of the last pause is followed by an app-open ad.
    bool adSkippedAppOpenActive = false;
    int adSkippedThreshold = 7;
    bool showBannerOnStart = true;
    bool neverSleep = false;
    int sleepTimeout = 300;
    /// The period and the time-out of the connectivity check.
    int pingNetworkCooldown = 5;
    std::string connectivityCheckUrl;
    /// The house ad appends an application's identifier to this.
    std::string storeDetailsUrl;
    AppLovinSettings appLovin;

    void Members(JsonMembers& member);
};

} // namespace Vexmoor::Master
