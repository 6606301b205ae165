/*
 * Keeps money as a whole count of billionths, so printing it takes only integer division and no
 * binary rounding creeps in.
 */
#include "services/master/revenue/Decimal.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

namespace Vexmoor::Master {

// The clamp holds the product to 9e18, within the 64-bit limit of about 9.22e18; llround gives no
// defined result beyond that.
Decimal::Decimal(double value) : _billionths(std::llround(std::clamp(value, -9e9, 9e9) * 1e9)) {}

std::string Decimal::ToString() const {
    const auto [whole, fraction] = std::div(std::abs(_billionths), std::int64_t{1'000'000'000});
    // The sign is written apart because -0.5 has a whole part of 0, which would lose it. The
    // digits are then trimmed: 2 goes from "2.000000000" to "2." to "2".
    std::string text = fmt::format("{}{}.{:09}", _billionths < 0 ? "-" : "", whole, fraction);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

} // namespace Vexmoor::Master
