/// One paid ad impression.
#pragma once

#include <map>
#include <string>

#include "services/master/ads/AdType.h"
#include "services/master/revenue/Decimal.h"

namespace Vexmoor::Master {

// The constructors set only amount and currency; whoever creates the record fills in the rest.
struct AdRevenueData {
    AdRevenueData(Decimal revenue, std::string currency);
    /// A revenue that is not finite becomes 0.
    AdRevenueData(double revenue, std::string currency);

    // Replaces NaN and both infinities; negative amounts pass unchanged.
    static double GetFiniteDoubleOrDefault(double value, double fallback);
    std::string ToString() const;

    Decimal adRevenue;
    std::string currency;
    // Counts as an interstitial until set otherwise.
    AdType adType = AdType::Interstitial;
    std::string adNetwork;
    std::string adUnitId;
    std::string adUnitName;
    std::string adPlacementId;
    // Sent to AppMetrica as "AdPlacementName" and also named in the log text.
    std::string placement;
    std::string precision;
    std::string revenuePrecision;
    std::string networkName;
    std::string networkPlacement;
    std::string adUnitIdentifier;
    std::string adFormat;
    std::map<std::string, std::string> payload;
};

} // namespace Vexmoor::Master
