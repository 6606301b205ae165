/*
 * Tests both ends of the table before indexing, since a cast enumeration can hold any integer.
 */
#include "foundation/animation/TriggerNames.h"

#include "platform/core/Lists.h"
#include "platform/core/Log.h"

std::string TriggerName(std::span<const char* const> names, int value) {
    if (value >= 0 && value < Count(names)) return names[value];
    Log::Error("{0} is not implemented", value);
    return {};
}
