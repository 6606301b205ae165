/// Event analytics with the crash reporter. Calls wait until its dependency check has passed.
#pragma once

#include "services/master/analytics/AnalyticsProvider.h"

namespace Vexmoor::Master {

class FirebaseAnalytics final : public AnalyticsProvider {
public:
    FirebaseAnalytics() : AnalyticsProvider(AnalyticsProviderType::Firebase) {}

    void SendEvent(const std::string& name, const std::optional<std::string>& value) override;
    // Values that are not strings arrive as their JSON text.
    void SendEventWithValues(const std::string& name, const Json& values) override;
    void SendAdRevenue(const std::string& name, const AdRevenueData& data) override;
    void SendIapRevenue(const std::string& name, const IapRevenueData& data) override;
    void SendIapRevenueNonValidated(const std::string& name, const IapRevenueData& data) override;

private:
    // Does nothing when the provider is disabled; otherwise initialization finishes later, in
    // `OnDependenciesChecked`.
    void Start() override;
    // Initializes the provider only for the status `Available`; any other status is logged as an
    // error.
    void OnDependenciesChecked(Sdk::DependencyStatus status);
    // The shared way out for plain events, events with values and ad revenue.
    void LogEvent(const std::string& name, const Json& parameters);
};

} // namespace Vexmoor::Master
