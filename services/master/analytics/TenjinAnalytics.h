/// Install attribution. It connects once the ad service is ready; earlier events wait, earlier revenue is lost.
#pragma once

#include "platform/sdk/AdMediationSdk.h"
#include "services/master/analytics/AnalyticsProvider.h"
#include "services/master/revenue/ConversionValues.h"

namespace Vexmoor::Master {

class TenjinAnalytics final : public AnalyticsProvider {
public:
    TenjinAnalytics() : AnalyticsProvider(AnalyticsProviderType::Tenjin) {}

    void SendEvent(const std::string& name, const std::optional<std::string>& value) override;
    void SendEventWithValues(const std::string& name, const Json& values) override;
    void SendAdRevenue(const std::string& name, const AdRevenueData& data) override;
    void SendIapRevenue(const std::string& name, const IapRevenueData& data) override;
    void SendIapRevenueNonValidated(const std::string& name, const IapRevenueData& data) override;
    void OnApplicationFocus(bool focus) override;

private:
    void Start() override;
    // Can run many times in one session, on the mediation's event and on each gain of focus, so
    // all that it sets up must bear repetition.
    void Connect();
    void OnConnected();
    void SubscribeJsonImpressions();
    // `adInfo` may be null, and then nothing is sent.
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const Sdk::AdInfo* adInfo);
    void ImportAttributionToAppMetrica();
    // Takes itself off AppMetrica's event first, so that a later initialization does not trigger
    // it.
    void RequestAttribution();

    // Filled by `Start`, and only if the provider is enabled.
    std::string _apiKey;
    // Empty until the first connection.
    std::optional<ConversionValues> _conversionValues;
};

} // namespace Vexmoor::Master
