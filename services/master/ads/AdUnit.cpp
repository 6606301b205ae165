/*
 * Runs one ad format on the mediation SDK, from loading through showing to its outcome and
 * revenue. Handlers of SDK events put callbacks into a locked queue, and Update runs them, so
 * outcomes are delivered where Update is called and wait until it is. Initialize must come before
 * a show, or the SDK's events do not reach the unit. The rewarded and banner units build on the
 * same steps.
 */
#include "services/master/ads/AdUnit.h"

#include "platform/core/Log.h"
#include "platform/sdk/Sdk.h"
#include "services/master/ads/AdsLogic.h"
#include "services/master/core/Coroutines.h"

namespace Vexmoor::Master {

namespace {

// Seconds of real time between a failed load and the next attempt.
constexpr float ReloadDelay = 5;

// Converts by name, not by number, so both enums must spell a format alike.
Sdk::AdFormat FormatOf(AdType type) {
    return ParseEnum<Sdk::AdFormat>(EnumName(type)).value();
}

} // namespace

AdUnit::AdUnit(AdType type, const AdsSettings& settings, AdsSettings::AppLovinSettings::UnitId ids)
    : _settings(settings), _type(type), _ids(std::move(ids)) {}

Sdk::AdEvents& AdUnit::SdkEvents() const {
    return Sdk::AdMediation().EventsOf(FormatOf(_type));
}

void AdUnit::Initialize() {
    // A unit without a valid id subscribes to nothing, and Release skips it by the same check.
    if (IsIdValid()) InitializeInternal();
}

void AdUnit::InitializeInternal() {
    // The owner of the SDK subscriptions must exist before they are made. Derived units call this
    // method first for the same reason.
    _subscriber = std::make_unique<Object>();
    Sdk::AdEvents& events = SdkEvents();
    events.onLoaded += {Subscriber(), [this] { OnLoadedEvent(); }};
    events.onLoadFailed += {Subscriber(), [this](const auto& id, const auto&) { OnLoadFailedEvent(id); }};
    events.onHidden += {Subscriber(), [this] { OnHiddenEvent(); }};
    events.onDisplayFailed +=
        {Subscriber(), [this](const auto&, const auto& error, auto info) { OnFailedToDisplayEvent(error, info); }};
    events.onRevenuePaid += {Subscriber(), [this](const auto& id, auto info) { OnRevenuePaidEvent(id, info); }};
}

void AdUnit::Release() {
    if (!IsIdValid()) return;
    OnRevenuePaid.Clear();
    ReleaseInternal();
}

void AdUnit::ReleaseInternal() {
    // Dropping the owner ends its SDK subscriptions together.
    _subscriber.reset();
}

void AdUnit::ReleaseCallbacks() {
    _onShownCallback.Clear();
    _onFailedCallback.Clear();
}

void AdUnit::Load() {
    Sdk::AdMediation().Load(FormatOf(_type), Id());
}

bool AdUnit::IsReady() const {
    return Sdk::AdMediation().IsReady(FormatOf(_type), Id());
}

void AdUnit::Show(const Callback<>& shownAction, const Callback<>& failedCallback, const std::string& placement) {
    // Callbacks are stored before showing starts, because a show can end at once, as in
    // BannerAdUnit::ShowAt.
    _onShownCallback += shownAction;
    _onFailedCallback += failedCallback;
    ShowAt(placement);
}

void AdUnit::ShowAt(const std::string& placement) {
    Sdk::AdMediation().Show(FormatOf(_type), Id(), placement);
}

void AdUnit::Enqueue(Callback<> action) {
    const std::scoped_lock lock(_queueLock);
    _callbacksQueue.push_back(std::move(action));
}

// The lock is released before the caller runs the action, so an action may enqueue another without
// blocking itself.
std::optional<Callback<>> AdUnit::Dequeue() {
    const std::scoped_lock lock(_queueLock);
    if (_callbacksQueue.empty()) return std::nullopt;
    Callback<> action = std::move(_callbacksQueue.front());
    _callbacksQueue.pop_front();
    return action;
}

// Runs until the queue is empty, including actions that are added by the ones running.
void AdUnit::Update() {
    while (const std::optional<Callback<>> action = Dequeue()) (*action)();
}

void AdUnit::OnLoadedEvent() {
    _retryAttempt = 0;
}

void AdUnit::OnLoadFailedEvent(const std::string& adUnitId) {
    AdsLogic::Log(_settings, fmt::format("{0} ad load failed with id {1}", EnumName(_type), adUnitId));
    ++_retryAttempt;
    Coroutines::Run(DelayActionCoroutine, ReloadDelay, Callback<>(this, &AdUnit::Load));
}

Routine AdUnit::DelayActionCoroutine(Coroutines&, float waitTime, Callback<> action) {
    co_await RealSeconds(waitTime);
    action();
}

void AdUnit::OnHiddenEvent() {
    // The next ad starts loading before this one is reported as shown.
    Load();
    OnShown();
}

void AdUnit::OnShown() {
    EndShow(_onShownCallback);
}

void AdUnit::OnFailedToDisplayEvent(const Sdk::AdErrorInfo& errorInfo, const Sdk::AdInfo* adInfo) {
    Load();
    EndShow(_onFailedCallback);
    SendAdError(errorInfo, adInfo);
}

// The copy must be queued before both events are cleared, since `outcome` refers to one of them.
// Clearing both keeps the callbacks of this show out of the next.
void AdUnit::EndShow(const Event<>& outcome) {
    // A copy, since its callbacks may start the next show.
    Enqueue({this, [outcome] { outcome(); }});
    ReleaseCallbacks();
}

void AdUnit::SendAdError(const Sdk::AdErrorInfo& errorInfo, const Sdk::AdInfo* adInfo) {
    if (_type != AdType::Interstitial && _type != AdType::Rewarded) return;
    // Raised at once, not through the queue. Without ad info the placement is empty.
    OnError(
        _type, adInfo ? adInfo->placement : "",
        fmt::format("{0}     {1}    {2}", errorInfo.message, errorInfo.mediatedNetworkErrorMessage, errorInfo.code));
}

void AdUnit::OnRevenuePaidEvent(const std::string& adUnitId, const Sdk::AdInfo* adInfo) {
    // Without ad info there is no amount to report, so nothing is sent.
    if (adInfo) SendRevenue(GetAdRevenueData(adUnitId, *adInfo, _type));
}

AdRevenueData AdUnit::GetAdRevenueData(const std::string& adUnitId, const Sdk::AdInfo& adInfo, AdType type) {
    AdRevenueData data(adInfo.revenue, "USD");
    data.adType = type;
    data.adNetwork = data.networkName = adInfo.networkName;
    data.adUnitId = adUnitId;
    data.placement = adInfo.placement;
    data.revenuePrecision = adInfo.revenuePrecision;
    data.networkPlacement = adInfo.networkPlacement;
    data.adUnitIdentifier = adInfo.adUnitIdentifier;
    data.adFormat = adInfo.adFormat;
    return data;
}

void AdUnit::SendRevenue(const AdRevenueData& data) {
    AdsLogic::Log(_settings, fmt::format("Enqueue {0}", data.ToString()));
    // The data is captured by copy, as the action runs after this method returns.
    Enqueue({this, [this, data] { OnRevenuePaid(data); }});
}

void RewardedAdUnit::InitializeInternal() {
    AdUnit::InitializeInternal();
    SdkEvents().onRewardReceived += {Subscriber(), [this] { OnReceivedRewardEvent(); }};
}

void RewardedAdUnit::Show(Callback<bool> rewardCallback, const std::string& placement) {
    // The exchange takes the callback out as it is called, so the wrapper does not hold on to it
    // for a second result.
    _rewardReceivedCallback = {
        this, [rewardCallback](bool result) mutable { std::exchange(rewardCallback, nullptr)(result); }};
    // Shown and failed both report false; only the reward event reports true.
    const Callback<> reportNoReward{this, [report = _rewardReceivedCallback] { report(false); }};
    AdUnit::Show(reportNoReward, reportNoReward, placement);
}

void RewardedAdUnit::OnReceivedRewardEvent() {
    // The queue keeps order: if the reward event precedes the hidden one, true is run before
    // false.
    Enqueue({this, [report = _rewardReceivedCallback] { report(true); }});
}

void BannerAdUnit::InitializeInternal() {
    AdUnit::InitializeInternal();
    Sdk::IAdMediation& sdk = Sdk::AdMediation();
    const AdsSettings::AppLovinSettings& settings = _settings.appLovin;
    sdk.CreateBanner(Id(), settings.bannerPosition);
    // A fixed width applies only when the adaptive size is switched off.
    if (!settings.adaptiveBanner) {
        sdk.SetBannerExtraParameter(Id(), "adaptive_banner", "false");
        sdk.SetBannerWidth(Id(), settings.bannerWidth);
    }
    sdk.SetBannerBackgroundColor(Id(), settings.bannerBackgroundColor);
    if (settings.disableBannerAutoRefresh) sdk.StopBannerAutoRefresh(Id());
}

void BannerAdUnit::ReleaseInternal() {
    AdUnit::ReleaseInternal();
    OnLoaded.Clear();
}

void BannerAdUnit::Load() {
    // With automatic refresh on, explicit loads are skipped and refreshing is left to the SDK.
    if (_settings.appLovin.disableBannerAutoRefresh) AdUnit::Load();
}

void BannerAdUnit::ShowAt(const std::string& placement) {
    AdUnit::ShowAt(placement);
    // A banner stays on screen, so it counts as shown at once instead of when hidden.
    OnShown();
}

bool BannerAdUnit::TryHide(Callback<> successCallback) {
    // Before the SDK is initialized there is nothing to hide, yet the callback is still queued and
    // the result is true.
    if (Sdk::AdMediation().IsInitialized()) Sdk::AdMediation().HideBanner(Id());
    Enqueue(std::move(successCallback));
    return true;
}

void BannerAdUnit::OnLoadedEvent() {
    AdUnit::OnLoadedEvent();
    // Set before the event, so its listeners find the flag up to date.
    _isLoaded = true;
    OnLoaded();
}

void BannerAdUnit::OnLoadFailedEvent(const std::string& adUnitId) {
    // The banner is created anew before the delayed load is scheduled.
    Sdk::AdMediation().CreateBanner(Id(), _settings.appLovin.bannerPosition);
    AdUnit::OnLoadFailedEvent(adUnitId);
}

} // namespace Vexmoor::Master
