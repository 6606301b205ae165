/*
 * Plays an ad service within the game, with adverts built from templates. `Load` marks a unit as
 * loaded and a full-screen `Show` uses that up, while `_screen` allows one such advert at a time.
 * The outcome of a call is raised by a routine that first waits a frame; closing the screen raises
 * its events directly.
 */
#include "platform/sdk/LocalAdMediation.h"

#include "platform/canvas/Image.h"
#include "platform/scene/Template.h"
#include "platform/sdk/AdScreen.h"

namespace Sdk {

void LocalAdMediation::Initialize(const std::string&) {
    FinishInitializing();
}

Routine LocalAdMediation::FinishInitializing() {
    co_await NextFrame();
    // Set first, so that listeners already see `IsInitialized` as true.
    _isInitialized = true;
    onInitialized();
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    // `IsReady` is thus true at once, a frame before `onLoaded`.
    if (!failsToLoad) _loaded.emplace(format, unitId);
    ReportLoad(format, unitId, !failsToLoad);
}

// `unitId` is taken by value because the routine goes on after the caller's string may be gone.
Routine LocalAdMediation::ReportLoad(AdFormat format, std::string unitId, bool isLoaded) {
    co_await NextFrame();
    if (isLoaded) {
        EventsOf(format).onLoaded(unitId, nullptr);
    } else {
        EventsOf(format).onLoadFailed(unitId, {"No fill", "", 204});
    }
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unitId) const {
    return _loaded.contains({format, unitId});
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    const AdInfo info{unitId, EnumName(format), "local", "local", placement, "local", "exact", revenue};
    // Banners skip the checks below: they need no load and ignore `failsToShow`.
    if (format == AdFormat::Banner) {
        ShowBanner();
        ReportImpression(format, info);
        return;
    }
    // Erased before the checks, so a refused show uses up the load too and the unit must be loaded
    // again.
    const bool wasLoaded = _loaded.erase({format, unitId}) > 0;
    if (!wasLoaded || failsToShow || _screen) {
        ReportDisplayFailure(format, info);
        return;
    }
    auto& screen = Template(AdScreen::TemplateName).Instantiate<AdScreen>();
    // The handler holds its own copy of `info`, which is gone from here when the screen closes.
    screen.OnClosed += {this, [=, this](bool wasWatched) { OnScreenClosed(format, info, wasWatched); }};
    _screen = screen.Node();
    ReportImpression(format, info);
}

Routine LocalAdMediation::ReportImpression(AdFormat format, AdInfo info) {
    co_await NextFrame();
    EventsOf(format).onDisplayed(info.adUnitIdentifier, &info);
    EventsOf(format).onRevenuePaid(info.adUnitIdentifier, &info);
}

Routine LocalAdMediation::ReportDisplayFailure(AdFormat format, AdInfo info) {
    co_await NextFrame();
    EventsOf(format).onDisplayFailed(info.adUnitIdentifier, {"The ad could not be shown", "", -1}, &info);
}

void LocalAdMediation::OnScreenClosed(AdFormat format, const AdInfo& info, bool wasWatched) {
    // Cleared before the events, so that a listener may show the next advert from inside them.
    _screen = nullptr;
    // The reward comes before `onHidden`, so a listener there already knows whether it was earned.
    if (wasWatched && format == AdFormat::Rewarded) EventsOf(format).onRewardReceived(info.adUnitIdentifier, &info);
    EventsOf(format).onHidden(info.adUnitIdentifier, &info);
}

void LocalAdMediation::CreateBanner(const std::string& unitId, BannerPosition position) {
    _bannerPosition = position;
    // After a failure the caller makes the banner again at once; loading again with it would retry in every frame.
    if (!std::exchange(_isBannerCreated, true)) Load(AdFormat::Banner, unitId);
}

void LocalAdMediation::ShowBanner() {
    // Showing it again keeps the same banner, though `Show` still reports an impression.
    if (_banner) return;
    _banner = Template(BannerTemplateName).Instantiate();
    _banner->KeepAcrossLoads();
    Image& background = *_banner->FindInChildren<Image>();
    background.SetColor(_bannerBackground);
    // With the default width of 320, the height of 50 and the density of 2, this is 640 by 100
    // pixels.
    background.Rectangle().Place(_bannerPosition == BannerPosition::TopCenter ? Anchor::Top : Anchor::Bottom, {},
                                 Vec2(_bannerWidth, AdaptiveBannerHeight(0)) * ScreenDensity());
}

void LocalAdMediation::HideBanner(const std::string&) {
    // The reference is emptied as well, so the next show builds a new banner with the position,
    // width and colour set by then.
    if (_banner) std::exchange(_banner, nullptr)->Destroy();
}

} // namespace Sdk
