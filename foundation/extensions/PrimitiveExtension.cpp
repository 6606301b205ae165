/*
 * Joins lists into one text through fmt. An empty list gives an empty text from `DotJoined` and
 * "[]" from `DebugDescription`.
 */
#include "foundation/extensions/PrimitiveExtension.h"

#include <fmt/format.h>

std::string PrimitiveExtension::DotJoined(const std::vector<std::string>& strings) {
    return fmt::format("{}", fmt::join(strings, "."));
}

std::string ArrayExtensions::DebugDescription(const std::vector<int>& numbers) {
    return fmt::format("[{}]", fmt::join(numbers, ", "));
}
