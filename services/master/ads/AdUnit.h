/// One ad format at the mediation service: its loading, its show in progress and its queue of results.
#pragma once

#include <deque>
#include <mutex>

#include "platform/core/Event.h"
#include "platform/routines/Routine.h"
#include "services/master/ads/AdsSettings.h"
#include "services/master/revenue/AdRevenueData.h"

namespace Vexmoor::Master {

class Coroutines;

/// Serves interstitial and app-open ads as it is. The service may call back at any moment, so whatever reaches the
/// rest of the game is queued and runs from `Update`.
class AdUnit : public Object {
public:
    AdUnit(AdType type, const AdsSettings& settings, AdsSettings::AppLovinSettings::UnitId ids);

    Event<const AdRevenueData&> OnRevenuePaid;
    /// With the placement and the message.
    Event<AdType, const std::string&, const std::string&> OnError;
    bool isAgeRestriction = false;

    AdType Type() const { return _type; }
    const std::string& Id() const { return isAgeRestriction ? _ids.androidAgeRestricted : _ids.android; }
    bool IsIdValid() const { return !Id().empty(); }

    /// A unit without an id is never set up, and never loads.
    void Initialize();
    void Release();
    void ReleaseCallbacks();

    virtual void Load();
    virtual bool IsReady() const;
    void Show(const Callback<>& shownAction, const Callback<>& failedCallback, const std::string& placement);
    /// Only a banner can be hidden.
    virtual bool TryHide(Callback<> /*successCallback*/) { return false; }
    void Update();

protected:
    virtual void InitializeInternal();
    virtual void ReleaseInternal();
    virtual void ShowAt(const std::string& placement);
    virtual void OnLoadedEvent();
    virtual void OnLoadFailedEvent(const std::string& adUnitId);

    void Enqueue(Callback<> action);
    void OnShown();
    Sdk::AdEvents& SdkEvents() const;
    /// Owns the subscriptions to the service, which end when it is replaced.
    const Object* Subscriber() const { return _subscriber.get(); }

    const AdsSettings& _settings;

private:
    static Routine DelayActionCoroutine(Coroutines& runner, float waitTime, Callback<> action);
    static AdRevenueData GetAdRevenueData(const std::string& adUnitId, const Sdk::AdInfo& adInfo, AdType type);

    void OnHiddenEvent();
    void OnFailedToDisplayEvent(const Sdk::AdErrorInfo& errorInfo, const Sdk::AdInfo* adInfo);
    void OnRevenuePaidEvent(const std::string& adUnitId, const Sdk::AdInfo* adInfo);
    void SendAdError(const Sdk::AdErrorInfo& errorInfo, const Sdk::AdInfo* adInfo);
    void SendRevenue(const AdRevenueData& data);
    void EndShow(const Event<>& outcome);
    std::optional<Callback<>> Dequeue();

    AdType _type;
    AdsSettings::AppLovinSettings::UnitId _ids;
    std::unique_ptr<Object> _subscriber;
    /// Load failures since the last success.
    int _retryAttempt = 0;
    Event<> _onShownCallback;
    Event<> _onFailedCallback;
    std::mutex _queueLock;
    std::deque<Callback<>> _callbacksQueue;
};

class RewardedAdUnit final : public AdUnit {
public:
    explicit RewardedAdUnit(const AdsSettings& settings)
        : AdUnit(AdType::Rewarded, settings, settings.appLovin.rewardedId) {}

    /// Exactly one result for each show: true for the reward, false for a failure or for closing before the reward.
    void Show(Callback<bool> rewardCallback, const std::string& placement);

private:
    void InitializeInternal() override;
    void OnReceivedRewardEvent();

    Callback<bool> _rewardReceivedCallback;
};

class BannerAdUnit final : public AdUnit {
public:
    explicit BannerAdUnit(const AdsSettings& settings) : AdUnit(AdType::Banner, settings, settings.appLovin.bannerId) {}

    Event<> OnLoaded;

    void Load() override;
    bool IsReady() const override { return _isLoaded; }
    bool TryHide(Callback<> successCallback) override;

private:
    void InitializeInternal() override;
    void ReleaseInternal() override;
    void ShowAt(const std::string& placement) override;
    void OnLoadedEvent() override;
    void OnLoadFailedEvent(const std::string& adUnitId) override;

    bool _isLoaded = false;
};

} // namespace Vexmoor::Master
