/// Exchange rates against the US dollar, downloaded once after each start.
#pragma once

#include <string>
#include <vector>

namespace Vexmoor::Master {

namespace UsdCurrency {

/// Tries the addresses in turn, and all of them again every 30 seconds until one answers.
void Initialize(std::vector<std::string> usdRateUris);
/// In dollars; 0 for a currency with no rate.
float GetFrom(float value, std::string isoCode);
/// Reads one `"code": rate` from each line that holds one.
void ParseRate(const std::string& text);

} // namespace UsdCurrency

} // namespace Vexmoor::Master
