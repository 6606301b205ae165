/// The figures of one run, as JSON.
#pragma once

#include <chrono>
#include <map>

#include "platform/core/Object.h"
#include "platform/storage/Json.h"
#include "tests/playtest/player/AutoPlayer.h"

namespace Playtest {

class PlaytestReport final : public Object {
public:
    /// The clocks start now.
    explicit PlaytestReport(AutoPlayer& player);

    Json ToJson() const;

private:
    double FrameMilliseconds(double quantile) const;

    AutoPlayer& _player;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    /// How many frames took each number of microseconds.
    std::map<int, std::int64_t> _frameTimes;
    std::int64_t _frames = 0;
};

} // namespace Playtest
