/// The services library's one entry for analytics. A call reaches each provider of its mask that is enabled.
#pragma once

#include "services/master/analytics/IAnalyticsProvider.h"

namespace Vexmoor::Master {

namespace Analytics {

/// In order, with distinct names.
using Values = std::vector<Json::Member>;

void Initialize(const AnalyticsSettings& settings);
IAnalyticsProvider& Provider(AnalyticsProviderType type);

void SendEvent(AnalyticsProviderTypes providers, const std::string& name, const std::optional<std::string>& value = {});
void SendEvent(AnalyticsProviderTypes providers, const std::string& name, const Values& values);
void SendAdRevenue(AnalyticsProviderTypes providers, const std::string& name, const AdRevenueData& data);

// Without a mask a purchase goes to the settings' receivers, and without a receipt the product's own is used.
// A receipt that cannot be read is reported, without its text, and nothing is sent.
void SendIapRevenue(AnalyticsProviderTypes providers, const std::string& name, const IapRevenueData& data);
void SendIapRevenue(AnalyticsProviderTypes providers, const StoreProduct& product,
                    const std::optional<std::string>& receipt = {});
void SendIapRevenue(const StoreProduct& product, const std::optional<std::string>& receipt = {});
void SendIapRevenueNonValidated(AnalyticsProviderTypes providers, const std::string& name, const IapRevenueData& data);
void SendIapRevenueNonValidated(const StoreProduct& product, const std::string& paymentSuffix);

// Only for the providers that the settings log.
void Log(const std::string& message, AnalyticsProviderType type);
void LogError(const std::string& message, AnalyticsProviderType type);

/// Every type but the banner.
bool IsTrackedAdType(AdType type);
/// Throws for a value that is not exactly one type.
std::string AdTypeToString(AdType type);

} // namespace Analytics

} // namespace Vexmoor::Master
