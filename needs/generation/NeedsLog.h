/// The diagnostic lines of need generation.
#pragma once

#include "needs/contracts/INeedSource.h"

namespace NeedsLog {

void Write(const std::string& message);
void WriteAvailableNeeds(const INeedSource& unit);
/// Joined with ", ".
std::string Names(const NeedSources& units);

} // namespace NeedsLog
