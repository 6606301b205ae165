/// One outside analytics service, as the analytics facade sees it.
#pragma once

#include <optional>
#include <string>

#include "platform/core/Event.h"
#include "services/master/analytics/AnalyticsSettings.h"
#include "services/master/revenue/AdRevenueData.h"
#include "services/master/revenue/IapRevenueData.h"

namespace Vexmoor::Master {

class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    Event<> OnInitialized;

    virtual bool IsInitialized() const = 0;
    /// The settings outlive the provider, which decides for itself whether it starts.
    virtual void Initialize(const AnalyticsSettings& settings) = 0;
    /// No value is not the same as an empty one.
    virtual void SendEvent(const std::string& name, const std::optional<std::string>& value) = 0;
    /// `values` is a dictionary, which may nest.
    virtual void SendEventWithValues(const std::string& name, const Json& values) = 0;
    virtual void SendAdRevenue(const std::string& name, const AdRevenueData& data) = 0;
    virtual void SendIapRevenue(const std::string& name, const IapRevenueData& data) = 0;
    virtual void OnApplicationFocus(bool /*focus*/) {}
    virtual void SendIapRevenueNonValidated(const std::string& name, const IapRevenueData& data) = 0;
};

} // namespace Vexmoor::Master
