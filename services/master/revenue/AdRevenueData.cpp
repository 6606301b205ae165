/*
 * Builds the record of a paid impression and its one-line text for the log.
 */
#include "services/master/revenue/AdRevenueData.h"

#include <cmath>

#include <fmt/core.h>

namespace Vexmoor::Master {

AdRevenueData::AdRevenueData(Decimal revenue, std::string currency)
    : adRevenue(revenue), currency(std::move(currency)) {}

// NaN and infinity are replaced before the conversion to `Decimal`, so one bad amount cannot spoil
// the record; the other constructor takes over from there.
AdRevenueData::AdRevenueData(double revenue, std::string currency)
    : AdRevenueData(Decimal(GetFiniteDoubleOrDefault(revenue, 0)), std::move(currency)) {}

double AdRevenueData::GetFiniteDoubleOrDefault(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

std::string AdRevenueData::ToString() const {
    return fmt::format("{} {} revenue from {}", adRevenue.ToString(), currency, placement);
}

} // namespace Vexmoor::Master
