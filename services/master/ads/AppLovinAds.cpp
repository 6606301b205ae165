/*
 * Drives four ad units through the mediation SDK and passes what happens to them on as provider
 * events. Initialize builds the units, but they start only once the SDK answers; until then loads
 * and unit shows are turned away. App open, interstitial and rewarded shows share one path:
 * readiness check, started event, the unit, then the caller's callback. The house ad bypasses the
 * units: it mutes and freezes the game, queues its callers and puts the game back when it hides.
 */
#include "services/master/ads/AppLovinAds.h"

#include <regex>

#include "platform/application/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/Sdk.h"
#include "services/master/ads/LocalAd.h"
#include "services/master/core/Coroutines.h"

namespace Vexmoor::Master {

void AppLovinAds::Initialize(const AdsSettings& settings) {
    // Must come first, since Settings() dereferences this pointer in the lines below.
    _settings = &settings;
    _adUnits.push_back(std::make_unique<AdUnit>(AdType::Interstitial, settings, Settings().interstitialId));
    _adUnits.push_back(std::make_unique<RewardedAdUnit>(settings));
    _adUnits.push_back(std::make_unique<BannerAdUnit>(settings));
    _adUnits.push_back(std::make_unique<AdUnit>(AdType::AppOpen, settings, Settings().appOpenId));
    for (const auto& unit : _adUnits) unit->OnRevenuePaid += {this, &AppLovinAds::ForwardRevenue};

    // Subscribed before the SDK is started, so an answer that comes during the call is not missed.
    Sdk::AdMediation().onInitialized += {this, &AppLovinAds::OnSdkInitialized};
    Sdk::AdMediation().Initialize(Settings().sdkKey);
}

void AppLovinAds::OnSdkInitialized() {
    // A repeated SDK signal must not initialise the units again.
    if (_isInitialized) return;
    Sdk::AdMediation().SetPrivacy(true, false);
    for (const auto& unit : _adUnits) unit->Initialize();
    // Set before the event, so that a listener can call LoadAd straight from OnInitialized.
    _isInitialized = true;
    OnInitialized();
}

// Null if no unit has the type, as is the case for all types before Initialize fills the list.
AdUnit* AppLovinAds::FindUnit(AdType type) const {
    const auto found = std::ranges::find(_adUnits, type, &AdUnit::Type);
    return found == _adUnits.end() ? nullptr : found->get();
}

void AppLovinAds::LoadAd(AdType type, Callback<> onComplete) {
    // Too early a request is dropped, not queued: onComplete will not run for it.
    if (!_isInitialized) return;
    AdUnit* unit = FindUnit(type);
    if (!unit || !unit->IsIdValid()) return Log::Warning("ID of ad  {0} is not valid", EnumName(type));
    unit->Load();
    Coroutines::Run(WaitingCompleteLoadCoroutine, Ref<AppLovinAds>(this), type, std::move(onComplete));
}

// Polls once a second, with the first check a second after the load began. The provider is held by
// Ref and tested after each wait, because it may be gone by the time the coroutine resumes.
Routine AppLovinAds::WaitingCompleteLoadCoroutine(Coroutines&, Ref<AppLovinAds> provider, AdType type,
                                                  Callback<> onComplete) {
    do {
        co_await Seconds(1);
    } while (provider && !provider->IsAdReady(type));
    co_await NextFrame();
    if (!provider) co_return;
    provider->OnAdLoaded(type);
    onComplete();
}

bool AppLovinAds::IsAdReady(AdType type) const {
    const AdUnit* unit = FindUnit(type);
    return _isInitialized && unit && unit->IsReady();
}

// The adaptive height and banner width are multiplied by the screen density, while the margins are
// added as given; the sums are then divided by scaleFactor. With a safe area at 40, marginBottom
// 10, marginTop 6, banner height 50 and density 2, bottom is 50 and top is 50 + 6 + 100 = 156.
// Positions other than bottom centre give an empty Rect.
Rect AppLovinAds::GetBannerRect(float scaleFactor, float marginTop, float marginSides, float marginBottom) const {
    if (scaleFactor == 0) throw std::invalid_argument("scaleFactor: Divide by zero");
    if (Settings().bannerPosition != Sdk::BannerPosition::BottomCenter) return {};
    const Sdk::IAdMediation& sdk = Sdk::AdMediation();
    const float bottom = Screen::SafeArea().y + marginBottom;
    const float top = bottom + marginTop + sdk.AdaptiveBannerHeight(Screen::Size().x) * sdk.ScreenDensity();
    const float width = sdk.ScreenDensity() * Settings().bannerWidth + marginSides;
    return {0, (top - bottom) / scaleFactor, width / scaleFactor, top / scaleFactor};
}

void AppLovinAds::ShowBanner(const std::string& placement) {
    if (!IsAdReady(AdType::Banner)) return;
    FindUnit(AdType::Banner)->Show({this, [this] { OnBannerState(true); }}, {}, GetPlacementForAd(placement));
}

void AppLovinAds::HideBanner() {
    if (AdUnit* banner = FindUnit(AdType::Banner)) banner->TryHide({this, [this] { OnBannerState(false); }});
}

void AppLovinAds::ShowAppOpen(Callback<> callback, const std::string& placement) {
    // With no ad ready the caller continues at once, and neither the started nor the completed
    // event is raised.
    if (!IsAdReady(AdType::AppOpen)) return callback();
    OnAdStarted(AdType::AppOpen, placement);
    // Both outcomes end here, as the callback carries no result. The placement is captured by copy
    // because the closure outlives this call's reference.
    const Callback<> finish{this, [=, this, isFinished = false]() mutable {
                                if (std::exchange(isFinished, true)) return;
                                OnAdCompleted(AdType::AppOpen, placement);
                                callback();
                            }};
    FindUnit(AdType::AppOpen)->Show(finish, finish, GetPlacementForAd(placement));
}

// The callback gets true if the ad was shown, otherwise false. A started event may therefore have
// no completed event after it: the failure branch raises none.
void AppLovinAds::ShowInterstitial(Callback<bool> callback, const std::string& placement) {
    if (!IsAdReady(AdType::Interstitial)) return callback(false);
    OnAdStarted(AdType::Interstitial, placement);
    const Callback<> onShown{this, [=, this] {
                                 callback(true);
                                 OnAdCompleted(AdType::Interstitial, placement);
                             }};
    FindUnit(AdType::Interstitial)
        ->Show(onShown, {this, [callback] { callback(false); }}, GetPlacementForAd(placement));
}

void AppLovinAds::ShowRewarded(Callback<bool> callback, const std::string& placement) {
    if (!IsAdReady(AdType::Rewarded)) return callback(false);
    OnAdStarted(AdType::Rewarded, placement);
    const Callback<bool> onResult{this, [=, this](bool result) {
                                      callback(result);
                                      if (result) OnAdCompleted(AdType::Rewarded, placement);
                                  }};
    // The cast relies on Initialize registering a RewardedAdUnit for this type; the readiness
    // check above has already ruled out null.
    static_cast<RewardedAdUnit*>(FindUnit(AdType::Rewarded))->Show(onResult, GetPlacementForAd(placement));
}

void AppLovinAds::ShowLocalAd(Callback<> callback, const std::string& placement) {
    // The game's state is recorded before it is changed below. A request made while the house ad
    // is up records the muted values and only waits for the same ad.
    _localAdShows.push_back(
        {AudioListener::Volume(), AudioListener::IsPaused(), Time::Scale(), placement, std::move(callback)});
    if (_localAdShows.size() > 1) return;
    AudioListener::SetVolume(0);
    AudioListener::SetPaused(true);
    Time::SetScale(0);
    // Subscribed before Show, which hides at once and raises OnHide when there are no entries to
    // show.
    LocalAd::OnHide += {this, &AppLovinAds::OnLocalAdHidden};
    LocalAd::Show();
}

void AppLovinAds::OnLocalAdHidden() {
    LocalAd::OnHide -= {this, &AppLovinAds::OnLocalAdHidden};
    // Emptied before the callbacks run, so a ShowLocalAd call from one of them starts a new list
    // instead of growing the one being walked. If the game ran at volume 0.8 and a second request
    // recorded 0, the first entry brings back 0.8.
    const std::vector<LocalAdShow> shows = std::exchange(_localAdShows, {});
    // Only the first saw the game running.
    AudioListener::SetVolume(shows.front().volume);
    AudioListener::SetPaused(shows.front().wasSoundPaused);
    Time::SetScale(shows.front().timeScale);
    for (const LocalAdShow& show : shows) {
        OnLocalAdCompleted(show.placement);
        show.callback();
    }
}

void AppLovinAds::SetAgeRestriction(bool isRestricted) {
    // Reaches only the units that exist, so it has no effect before Initialize.
    for (const auto& unit : _adUnits) unit->isAgeRestriction = isRestricted;
}

void AppLovinAds::Update() {
    for (const auto& unit : _adUnits) unit->Update();
}

std::string AppLovinAds::GetPlacementForAd(const std::string& placement) const {
    return !placement.empty() && Settings().addVersionToPlacement ? placement + "_" + Application::Version()
                                                                  : placement;
}

std::string AppLovinAds::GetPlacementForCallback(const std::string& placement) const {
    static const std::regex versionSuffix(R"(_\d+\.\d+\.\d+\.\d+)");
    return Settings().addVersionToPlacement ? std::regex_replace(placement, versionSuffix, "") : placement;
}

// Takes the data by value, so the placement can be rewritten before listeners see it.
void AppLovinAds::ForwardRevenue(AdRevenueData data) {
    data.placement = GetPlacementForCallback(data.placement);
    OnAdRevenue(data.adType, data);
}

} // namespace Vexmoor::Master
