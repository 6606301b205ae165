/// What the analytics providers share: their type, their readiness and the calls that wait for it.
#pragma once

#include <deque>

#include "services/master/analytics/IAnalyticsProvider.h"

namespace Vexmoor::Master {

class AnalyticsProvider : public Object, public IAnalyticsProvider {
public:
    explicit AnalyticsProvider(AnalyticsProviderType type) : _type(type) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(const AnalyticsSettings& settings) final;

protected:
    virtual void Start() = 0;

    const AnalyticsSettings& Settings() const { return *_settings; }
    bool IsEnabled() const { return _settings && _settings->enabledProviders.Has(_type); }
    bool IsLogged() const { return _settings && _settings->loggedProviders.Has(_type); }
    void LogError(const std::string& message) const;
    /// Now if it is initialised, otherwise from `RunPostponedActions`; never if it is not enabled.
    void TrySendEvent(Callback<> action);
    void RunPostponedActions();

    bool _isInitialized = false;

private:
    AnalyticsProviderType _type;
    const AnalyticsSettings* _settings = nullptr;
    std::deque<Callback<>> _postponedActions;
};

/// A provider that starts but sends nothing, and says so.
class SilentAnalyticsProvider : public AnalyticsProvider {
public:
    using AnalyticsProvider::AnalyticsProvider;

    void SendEvent(const std::string&, const std::optional<std::string>&) override { Drop(); }
    void SendEventWithValues(const std::string&, const Json&) override { Drop(); }
    void SendAdRevenue(const std::string&, const AdRevenueData&) override { Drop(); }
    void SendIapRevenue(const std::string&, const IapRevenueData&) override { Drop(); }
    void SendIapRevenueNonValidated(const std::string&, const IapRevenueData&) override { Drop(); }

private:
    virtual void Drop() const {}
};

class FacebookAnalytics final : public SilentAnalyticsProvider {
public:
    FacebookAnalytics() : SilentAnalyticsProvider(AnalyticsProviderType::Facebook) {}

private:
    void Start() override;
    void OnSdkInitialized();
    void Drop() const override { LogError("Facebook analytics not implemented yet"); }
};

/// The facade never makes one.
class ByteBrewAnalytics final : public SilentAnalyticsProvider {
public:
    ByteBrewAnalytics() : SilentAnalyticsProvider(AnalyticsProviderType::None) {}

    void SendIapRevenueNonValidated(const std::string&, const IapRevenueData&) override {
        LogError("NonValidated Iap revenue not implemented for ByteBrew yet");
    }

private:
    void Start() override { _isInitialized = true; }
};

} // namespace Vexmoor::Master
