/*
 * Routes every call through one shared hub, which holds the settings, the state, the provider and
 * the logic that works on them. Requests go to the logic and on to the provider; the provider's
 * events come back through the hub, which lets the logic react to a finished ad and then tells the
 * subscribers for that ad type. Engine pause and update events keep the clock and the provider
 * moving. Initialize must precede subscriptions and mode switches, because it replaces the
 * settings and state and drops the callbacks gathered so far.
 */
#include "services/master/ads/Ads.h"

#include <map>

#include "platform/application/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "services/master/ads/AppLovinAds.h"
#include "services/master/core/EngineEvents.h"
#include "services/master/core/Network.h"

namespace Vexmoor::Master {
namespace {

// The start-up, pause and update times all come from this one clock, so the logic can subtract one
// from another.
float Now() {
    return static_cast<float>(Time::Real());
}

template <class... Args>
struct CallbacksByType {
    void Add(AdTypes types, const Callback<Args...>& callback) {
        for (AdType type : EnumValues<AdType>()) {
            if (types.Has(type)) events[type] += callback;
        }
    }

    // Walks only the entries that already exist, so removing a callback that was never added
    // creates nothing, whereas Add creates an event for each type in the mask.
    void Remove(AdTypes types, const Callback<Args...>& callback) {
        for (auto& [type, event] : events) {
            if (types.Has(type)) event -= callback;
        }
    }

    std::map<AdType, Event<Args...>> events;
};

struct AdsHub final : Object {
    void OnStarted(AdType type, const std::string& placement) { startedCallbacks.events[type](placement); }

    void OnCompleted(AdType type, const std::string& placement) {
        // The logic goes first because it clears the mark of an ad's own pause. A subscriber may
        // start another rewarded ad from its callback and set that mark again, and the reverse
        // order would wipe it.
        logic.OnAdCompleted(type);
        completedCallbacks.events[type](placement);
    }

    void OnError(AdType type, const std::string& placement, const std::string& message) {
        errorCallbacks.events[type](placement, message);
    }

    void OnRevenue(AdType type, const AdRevenueData& data) {
        AdsLogic::Log(settings, fmt::format("Revenue {0} from {1} ad", data.ToString(), EnumName(type)));
        revenueCallbacks.events[type](data);
    }

    AdsSettings settings;
    AdsState state;
    // Never null, so that a request before start-up simply finds nothing ready.
    std::unique_ptr<IAdsProvider> provider = std::make_unique<AppLovinAds>();
    // Takes the unique_ptr itself by reference, not the provider behind it, so the logic follows
    // every swap made by SetProvider.
    AdsLogic logic{settings, state, provider};
    Event<bool> onBannerState;
    CallbacksByType<const std::string&> startedCallbacks;
    CallbacksByType<const std::string&> completedCallbacks;
    CallbacksByType<const std::string&, const std::string&> errorCallbacks;
    CallbacksByType<const AdRevenueData&> revenueCallbacks;
};

AdsHub& Hub() {
    return Engine::Get<AdsHub>();
}

} // namespace

void Ads::Initialize(const AdsSettings& settings) {
    AdsHub& hub = Hub();
    hub.settings = settings;
    hub.onBannerState.Clear();
    hub.startedCallbacks = hub.completedCallbacks = {};
    hub.errorCallbacks = {};
    hub.revenueCallbacks = {};

    SetProvider(std::make_unique<AppLovinAds>());
    // Subscribed after SetProvider, because the event belongs to the new provider, and before
    // InitializeState, which starts that provider and may thereby raise it.
    Provider().OnInitialized += {&hub, [&hub] { hub.logic.PreloadAds(); }};
    hub.logic.InitializeState(Save::Implementation(), Now(), Application::IsNetworkReachable());
    Screen::SetSleepTimeout(settings.neverSleep ? Screen::NeverSleep : settings.sleepTimeout);
    EngineEvents::OnPause() += {&hub, [&hub](bool pause) { hub.logic.OnPause(pause, Now()); }};
    EngineEvents::OnUpdate() += {&hub, [&hub] { hub.logic.OnUpdate(Now(), Network::HasConnection()); }};
}

const AdsSettings& Ads::Settings() {
    return Hub().settings;
}

const AdsState& Ads::State() {
    return Hub().state;
}

IAdsProvider& Ads::Provider() {
    return *Hub().provider;
}

// The provider must not be null, as its events are subscribed to here. That happens before the
// move, which leaves the parameter empty. The assignment destroys the previous provider, so a
// reference kept from Provider does not survive this call.
void Ads::SetProvider(std::unique_ptr<IAdsProvider> provider) {
    AdsHub& hub = Hub();
    provider->OnAdStarted += {&hub, &AdsHub::OnStarted};
    provider->OnAdCompleted += {&hub, &AdsHub::OnCompleted};
    provider->OnAdError += {&hub, &AdsHub::OnError};
    provider->OnAdRevenue += {&hub, &AdsHub::OnRevenue};
    provider->OnBannerState += {&hub, [&hub](bool isShown) { hub.onBannerState(isShown); }};
    hub.provider = std::move(provider);
}

bool Ads::IsAdReady(AdType type) {
    return Hub().logic.IsAdReady(type);
}

void Ads::ShowInterstitial(Callback<bool> callback, const std::string& placement) {
    Hub().logic.ShowInterstitial(std::move(callback), placement);
}

void Ads::ShowInterstitialWithoutCooldown(Callback<bool> callback, const std::string& placement) {
    Hub().logic.ShowInterstitialWithoutCooldown(std::move(callback), placement);
}

void Ads::ShowRewarded(Callback<bool> callback, const std::string& placement) {
    Hub().logic.ShowRewarded(std::move(callback), placement);
}

void Ads::ShowRewardedWithFallback(Callback<bool> callback, const std::string& placement) {
    Hub().logic.ShowRewardedWithFallback(std::move(callback), placement);
}

void Ads::ShowAppOpen() {
    Hub().logic.ShowAppOpen();
}

void Ads::ShowBanner(const std::string& placement) {
    Hub().logic.ShowBanner(placement);
}

void Ads::HideBanner() {
    Hub().logic.HideBanner();
}

bool Ads::IsBannerShown() {
    return State().showBanner;
}

Event<bool>& Ads::OnBannerState() {
    return Hub().onBannerState;
}

void Ads::SetAgeRestriction(bool isRestricted) {
    Hub().logic.SetAgeRestriction(Save::Implementation(), isRestricted);
}

void Ads::SetRewardsFallbackMode(bool isOn) {
    Hub().state.allRewardsFallback = isOn;
}

void Ads::SetSkipMode(bool isOn) {
    Hub().state.skipModeActive = isOn;
}

void Ads::SkipNextAppOpen() {
    Hub().state.skipNextAppOpen = true;
}

void Ads::SetAppOpenEnabled(bool isEnabled) {
    Hub().settings.appOpenAdsActive = isEnabled;
}

void Ads::SetFakeAdIfNotInterstitial(bool isAllowed) {
    Hub().settings.fakeAdIfNotInterstitial = isAllowed;
}

void Ads::AddNoAdsReasons(int reasons) {
    Hub().logic.AddNoAdsReasons(reasons);
}

void Ads::RemoveNoAdsReasons(int reasons) {
    Hub().logic.RemoveNoAdsReasons(reasons);
}

// True if any of the given bits is set, not only if all are: with 6 (110) stored, asking for 3
// (011) leaves 2 and gives true, while asking for 1 leaves 0 and gives false.
bool Ads::HasNoAdsReasons(int reasons) {
    return (State().noAdsReasons & reasons) != 0;
}

bool Ads::HasAnyNoAdsReason() {
    return State().NoAdsActive();
}

void Ads::SetInterCooldownAfterReward(int seconds) {
    Hub().settings.interCooldownAfterReward = seconds;
}

// Starts the current wait over instead of ending it: with a cooldown of 60 and 45 seconds gone,
// the remainder goes from 15 back to 60.
void Ads::ResetInterstitialCooldown() {
    Hub().state.lastInterstitialTime = State().time;
}

float Ads::GetInterstitialCooldownRemainder() {
    return Hub().logic.GetInterstitialCooldownRemainder();
}

// Changes the length of the wait in progress but not its start: 40 seconds in, a new length of 100
// leaves 60 to go, and one of 30 leaves none. It holds until the next restart, which takes its
// length from the settings.
void Ads::UpdateCurrentInterCooldowns(float firstInterFirstSession, float other) {
    Hub().state.interstitialCooldown = State().firstInterFirstSession ? firstInterFirstSession : other;
}

void Ads::AddStartedCallback(AdTypes types, const Callback<const std::string&>& callback) {
    Hub().startedCallbacks.Add(types, callback);
}

void Ads::RemoveStartedCallback(AdTypes types, const Callback<const std::string&>& callback) {
    Hub().startedCallbacks.Remove(types, callback);
}

void Ads::AddCompletedCallback(AdTypes types, const Callback<const std::string&>& callback) {
    Hub().completedCallbacks.Add(types, callback);
}

void Ads::RemoveCompletedCallback(AdTypes types, const Callback<const std::string&>& callback) {
    Hub().completedCallbacks.Remove(types, callback);
}

void Ads::AddRevenueCallback(AdTypes types, const Callback<const AdRevenueData&>& callback) {
    Hub().revenueCallbacks.Add(types, callback);
}

void Ads::RemoveRevenueCallback(AdTypes types, const Callback<const AdRevenueData&>& callback) {
    Hub().revenueCallbacks.Remove(types, callback);
}

void Ads::AddErrorCallback(AdTypes types, const Callback<const std::string&, const std::string&>& callback) {
    Hub().errorCallbacks.Add(types, callback);
}

void Ads::RemoveErrorCallback(AdTypes types, const Callback<const std::string&, const std::string&>& callback) {
    Hub().errorCallbacks.Remove(types, callback);
}

} // namespace Vexmoor::Master
