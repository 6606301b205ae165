/// What the game's services need of an ad-mediation service. No call is ever answered from inside itself.
#pragma once

#include <array>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/NamedEnum.h"
#include "platform/math/Color.h"

namespace Sdk {

NAMED_ENUM(AdFormat, Interstitial, Rewarded, Banner, AppOpen, MRec);
NAMED_ENUM(BannerPosition, TopCenter, BottomCenter);

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    std::string revenuePrecision;
    double revenue = 0;
};

struct AdErrorInfo {
    std::string message;
    std::string mediatedNetworkErrorMessage;
    int code = 0;
};

/// Of one format. The first argument is the ad unit's id; the ad's details may be missing.
struct AdEvents {
    using AdEvent = Event<const std::string&, const AdInfo*>;

    AdEvent onLoaded, onDisplayed, onClicked, onHidden, onRewardReceived, onRevenuePaid, onExpanded, onCollapsed;
    Event<const std::string&, const AdErrorInfo&> onLoadFailed;
    Event<const std::string&, const AdErrorInfo&, const AdInfo*> onDisplayFailed;
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    Event<> onInitialized;
    AdEvents& EventsOf(AdFormat format) { return _events[static_cast<int>(format)]; }

    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetPrivacy(bool hasUserConsent, bool doNotSell) = 0;
    virtual std::string CountryCode() const = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    /// A full-screen ad's show always ends in `onHidden` or `onDisplayFailed`.
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    /// The banner loads and refreshes by itself unless that is stopped.
    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerWidth(const std::string& unitId, int width) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, Color color) = 0;
    virtual void StopBannerAutoRefresh(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    /// In units that `ScreenDensity` turns into pixels.
    virtual float AdaptiveBannerHeight(float screenWidth) const = 0;
    virtual float ScreenDensity() const = 0;

private:
    std::array<AdEvents, 5> _events;
};

} // namespace Sdk
