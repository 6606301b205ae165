/// The main event analytics. It is activated whatever the settings say, but only an enabled one reports.
#pragma once

#include "services/master/analytics/AnalyticsProvider.h"

namespace Vexmoor::Master {

class AppMetricaAnalytics final : public AnalyticsProvider {
public:
    AppMetricaAnalytics() : AnalyticsProvider(AnalyticsProviderType::AppMetrica) {}

    /// True only the first time that it is ever asked.
    static bool IsFirstLaunch();

    void SendEvent(const std::string& name, const std::optional<std::string>& value) override;
    void SendEventWithValues(const std::string& name, const Json& values) override;
    void SendAdRevenue(const std::string& name, const AdRevenueData& data) override;
    void SendIapRevenue(const std::string& name, const IapRevenueData& data) override;
    void SendIapRevenueNonValidated(const std::string& name, const IapRevenueData& data) override;

private:
    void Start() override;
    bool CanReport() const;
    void Report(const std::string& name, const std::optional<std::string>& parametersJson);
    void ReportPurchase(const IapRevenueData& data, const Json& receipt);
};

} // namespace Vexmoor::Master
