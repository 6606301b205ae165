/*
 * Decides whether an ad may be shown now and what the caller hears if not. A request passes the
 * checks on skip mode, no-ads reasons, cooldown and readiness that apply to its format before it
 * reaches the provider, and wrapped callbacks restart the cooldown on the way back.
 * InitializeState must run first, and OnUpdate regularly, since cooldowns are measured on the
 * stored time. A mark in the state ties a rewarded or app-open show to the pause it causes, so
 * that coming back from the ad does not count as a return to the application.
 */
#include "services/master/ads/AdsLogic.h"

#include "platform/application/Application.h"
#include "platform/core/Lists.h"
#include "platform/core/Log.h"

namespace Vexmoor::Master {

namespace {

constexpr const char* FirstOpenKey = "FIRST_OPEN";
constexpr const char* AgeRestrictionKey = "AGE_RESTRICTION";

} // namespace

std::string AdsState::ToString() const {
    // The reasons are printed in binary, so 5 reads as 101; the cast to unsigned keeps a set top
    // bit from printing as a minus sign.
    return fmt::format("time = {0} | pause time = {1} | inter time = {2} | inter cd = {3} | no ads = {4}", time,
                       lastPausedTime, lastInterstitialTime, interstitialCooldown,
                       fmt::format("{:b}", static_cast<unsigned>(noAdsReasons)));
}

void AdsLogic::Log(const AdsSettings& settings, const std::string& message) {
    if (settings.log) ::Log::Write(LogLevel::Information, "[Ads] " + message);
}

void AdsLogic::LogState(const std::string& action) const {
    Log(_settings, action + " | " + _state.ToString());
}

std::string AdsLogic::VerifyPlacementNotEmpty(const std::string& placement, const AdsSettings& settings) {
    return placement.empty() ? settings.adsDefaultPlacement : placement;
}

void AdsLogic::InitializeState(ISave& store, float time, bool isInternetReachable) {
    const bool isFirst = !store.HasKey(FirstOpenKey);
    // Assigns the whole state, so whatever is not named here, such as the no-ads reasons and skip
    // mode, goes back to its default. The interstitial wait starts now: with the default settings,
    // a first session begun at 2 still has 42 of its 90 seconds left at 50.
    _state = {.firstInterFirstSession = isFirst,
              .lastInterstitialTime = time,
              .lastPausedTime = time,
              .internetReachable = isInternetReachable,
              .time = time,
              .interstitialCooldown =
                  static_cast<float>(isFirst ? _settings.firstInterFirstSessionCooldown : _settings.interCooldown),
              .showBanner = _settings.showBannerOnStart};
    if (isFirst) store.SetInt(FirstOpenKey, 1);
    _provider->Initialize(_settings);
    _provider->SetAgeRestriction(store.GetInt(AgeRestrictionKey, 0) == 1);
}

// Each finished load starts the next one, so at most one load of this chain is in progress. The
// default list runs through indices 0 to 3, and index 4 ends it.
void AdsLogic::PreloadAds(int index) {
    if (index >= Count(_settings.appLovin.autoLoad)) return;
    const AdType type = _settings.appLovin.autoLoad[index];
    _provider->LoadAd(type, {this, [this, type, index] {
                                 Log(_settings, fmt::format("[Ads] {0} loaded!", EnumName(type)));
                                 if (type == AdType::Banner && _state.showBanner) _provider->ShowBanner("");
                                 PreloadAds(index + 1);
                             }});
    Log(_settings, fmt::format("[Ads] {0} loading...", EnumName(type)));
}

void AdsLogic::SetAgeRestriction(ISave& store, bool isRestricted) {
    store.SetInt(AgeRestrictionKey, isRestricted);
    _provider->SetAgeRestriction(isRestricted);
}

void AdsLogic::OnUpdate(float now, bool isInternetReachable) {
    // The time is stored before the provider's Update, which may finish ads: OnAdCompleted and
    // RestartCooldown then measure from this frame and not from the one before.
    _state.time = now;
    _state.internetReachable = isInternetReachable;
    _provider->Update();
}

// On return, the elapsed time is the stay in the background: with a cooldown of 180, a pause at
// 100 and a return at 281 allow an app-open ad, a return at 280 does not. The request to skip is
// tested first and cleared by that test, so it is spent on the next return even if no ad would
// have been shown.
void AdsLogic::OnPause(bool pause, float now) {
    _state.time = now;
    const float elapsed = now - _state.lastPausedTime;
    LogState(fmt::format("On pause:{0} {1} | elapsed:{2} | appopen cd:{3}", pause,
                         _state.pausedByAppOpenOrReward ? "by app open" : "", elapsed, _settings.appOpenAdsCooldown));
    if (pause) {
        _state.lastPausedTime = now;
    } else if (!std::exchange(_state.skipNextAppOpen, false) && !_state.pausedByAppOpenOrReward &&
               elapsed > _settings.appOpenAdsCooldown) {
        ShowAppOpen();
    }
}

void AdsLogic::OnAdCompleted(AdType type) {
    const float elapsed = _state.time - _state.lastPausedTime;
    Log(_settings,
        fmt::format("Ad {0} shown {1} with {2} elapsed when skipped appopen = {3} and threshold = {4}", EnumName(type),
                    EnumName(type), elapsed, _settings.adSkippedAppOpenActive, _settings.adSkippedThreshold));
    // Cleared before ShowAppOpen, which sets the mark again for its own show. An app-open ad is
    // excluded below, or one closed quickly would bring up another.
    _state.pausedByAppOpenOrReward = false;
    if (type != AdType::AppOpen && _settings.adSkippedAppOpenActive && elapsed < _settings.adSkippedThreshold)
        ShowAppOpen();
}

bool AdsLogic::IsAdReady(AdType type) const {
    if (type == AdType::Rewarded) {
        if (_provider->IsAdReady(type)) return true;
        return _state.allRewardsFallback && (_state.skipModeActive || _provider->IsAdReady(AdType::Interstitial));
    }
    if (type == AdType::Interstitial) {
        // The cooldown outranks both skip mode and the offline house ad.
        if (GetInterstitialCooldownRemainder() > 0) return false;
        if (!_state.internetReachable && _settings.fakeAdIfNotInterstitial) return true;
    }
    return _state.skipModeActive || _provider->IsAdReady(type);
}

float AdsLogic::GetInterstitialCooldownRemainder() const {
    // With a cooldown of 60 and the last interstitial at 70, the remainder is 30 at time 100; at
    // 140 the difference is -10 and is raised to 0.
    return std::max(_state.interstitialCooldown - (_state.time - _state.lastInterstitialTime), 0.0f);
}

void AdsLogic::RestartCooldown(int seconds) {
    _state.lastInterstitialTime = _state.time;
    _state.firstInterFirstSession = false;
    _state.interstitialCooldown = static_cast<float>(seconds);
}

void AdsLogic::ShowInterstitial(Callback<bool> callback, const std::string& placement) {
    LogState("Show inter");
    if (GetInterstitialCooldownRemainder() > 0) return callback(false);
    ShowInterstitialWithoutCooldown(std::move(callback), placement);
}

void AdsLogic::ShowInterstitialWithoutCooldown(Callback<bool> callback, const std::string& placement) {
    LogState("Show inter w/o cooldown");
    // Every way out below ends here once. Success restarts the cooldown, also when ads are
    // switched off and none was shown; failure leaves the wait as it was.
    const Callback<bool> finish{this, [this, callback](bool success) {
                                    LogState(fmt::format("Interstitial completed with {0}", success));
                                    if (success) RestartCooldown(_settings.interCooldown);
                                    callback(success);
                                }};
    if (AreForcedAdsOff()) return finish(true);
    const std::string named = VerifyPlacementNotEmpty(placement, _settings);
    if (_provider->IsAdReady(AdType::Interstitial)) return _provider->ShowInterstitial(finish, named);
    if (_state.internetReachable || !_settings.fakeAdIfNotInterstitial) return finish(false);
    _provider->ShowLocalAd({this, [finish] { finish(true); }}, named);
}

void AdsLogic::ShowRewarded(Callback<bool> callback, const std::string& placement) {
    LogState("Show reward");
    if (_state.allRewardsFallback) return ShowRewardedWithFallback(std::move(callback), placement);
    if (!TryShowRewarded(callback, placement)) callback(false);
}

void AdsLogic::ShowRewardedWithFallback(Callback<bool> callback, const std::string& placement) {
    LogState("Show reward with fallback");
    if (TryShowRewarded(callback, placement)) return;
    // The callback is moved only now, after TryShowRewarded has declined it. The interstitial's
    // result becomes the reward, and the wait that follows is the one for rewarded ads.
    const Callback<bool> finish = FinishingRewarded(std::move(callback));
    if (!_provider->IsAdReady(AdType::Interstitial)) return finish(false);
    _provider->ShowInterstitial(finish, VerifyPlacementNotEmpty(placement, _settings));
}

// When this returns true, the callback has been called or handed to the provider, and the caller
// must not call it again. On false it is untouched.
bool AdsLogic::TryShowRewarded(const Callback<bool>& callback, const std::string& placement) {
    if (_state.skipModeActive) {
        callback(true);
        return true;
    }
    if (!_provider->IsAdReady(AdType::Rewarded)) return false;
    // Set before the show, so that the pause and return the ad may cause find the mark in place;
    // OnAdCompleted clears it.
    _state.pausedByAppOpenOrReward = true;
    _provider->ShowRewarded(FinishingRewarded(callback), VerifyPlacementNotEmpty(placement, _settings));
    return true;
}

Callback<bool> AdsLogic::FinishingRewarded(Callback<bool> callback) {
    return {this, [this, callback](bool result) {
                LogState(fmt::format("Reward completed with {0}", result));
                if (_settings.dropInterTimerAfterRewarded) RestartCooldown(_settings.interCooldownAfterReward);
                callback(result);
            }};
}

void AdsLogic::ShowAppOpen() {
    const bool clashesWithBanner = Application::Platform() == PlatformKind::Ios && _state.showBanner;
    if (!_settings.appOpenAdsActive || AreForcedAdsOff() || clashesWithBanner)
        return Log(_settings, "AppOpen not shown. Condition is false");
    if (!_provider->IsAdReady(AdType::AppOpen)) return Log(_settings, "AppOpen not shown. Is not ready");
    _state.pausedByAppOpenOrReward = true;
    _provider->ShowAppOpen({this, [this] { LogState("App open completed"); }}, _settings.appOpenPlacement);
    Log(_settings, "AppOpen shown.");
}

void AdsLogic::ShowBanner(const std::string& placement) {
    if (AreForcedAdsOff()) return;
    _state.showBanner = true;
    // Loading may end much later, so the placement is kept by value and the wish is checked again:
    // a HideBanner in the meantime cancels the show.
    const Callback<> showIfWanted{this,
                                  [this, named = placement.empty() ? _settings.bannerDefaultPlacement : placement] {
                                      if (_state.showBanner) _provider->ShowBanner(named);
                                  }};
    if (_provider->IsAdReady(AdType::Banner)) return showIfWanted();
    _provider->LoadAd(AdType::Banner, showIfWanted);
}

void AdsLogic::HideBanner() {
    _state.showBanner = false;
    _provider->HideBanner();
}

void AdsLogic::AddNoAdsReasons(int reasons) {
    _state.noAdsReasons |= reasons;
    _provider->HideBanner();
}

// Clears only the given bits: with 5 stored, removing 1 leaves 4 and ads stay off until that bit
// goes too.
void AdsLogic::RemoveNoAdsReasons(int reasons) {
    _state.noAdsReasons &= ~reasons;
    if (!_state.NoAdsActive() && _settings.showBannerOnStart) _provider->ShowBanner("");
}

} // namespace Vexmoor::Master
