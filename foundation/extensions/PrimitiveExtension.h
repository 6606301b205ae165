/// Conversions between numbers, flags and texts.
#pragma once

#include <string>
#include <vector>

namespace PrimitiveExtension {

constexpr bool ToBool(int value) {
    return value != 0;
}
constexpr int ToInt(bool value) {
    return value ? 1 : 0;
}
constexpr int ToMiliseconds(int seconds) {
    return seconds * 1000;
}
std::string DotJoined(const std::vector<std::string>& strings);

} // namespace PrimitiveExtension

namespace ArrayExtensions {

/// "[1, 2, 3]".
std::string DebugDescription(const std::vector<int>& numbers);

} // namespace ArrayExtensions
