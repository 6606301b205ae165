/// Picks from a list that follows an enumeration.
#pragma once

#include <initializer_list>

/// Empty for a value outside the list.
template <class T, class Enum>
T ByEnum(Enum value, std::initializer_list<T> choices) {
    const auto index = static_cast<std::size_t>(value);
    return index < choices.size() ? choices.begin()[index] : T{};
}
