/// The one limit of every count that play raises: money, tokens, resources, rehabilitation points and tickets, levels,
/// prisoner ids and the sums made of them, such as the day's reward. A save holding more is refused, and every rise
/// stops at the limit, so that the game never writes what it would refuse and no sum of a few counts overflows.
#pragma once

#include <algorithm>
#include <cstdint>

namespace Counts {

constexpr int Limit = 1'000'000'000;

/// Kept from 0 to `Limit`.
constexpr int Bounded(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, Limit));
}

/// `count` + `change`, kept from 0 to `Limit`.
constexpr int Add(int count, std::int64_t change) {
    // A change beyond the range of a count is cut first, so that the sum itself cannot overflow.
    return Bounded(count + std::clamp<std::int64_t>(change, -2 * std::int64_t{Limit}, 2 * std::int64_t{Limit}));
}

} // namespace Counts
