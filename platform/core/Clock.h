/// The state behind `Time`. Only the engine moves it.
#pragma once

#include <cstdint>

struct Clock {
    static Clock& Current();

    void Advance(float realSeconds);

    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double real = 0;
    double unixSecondsAtStart = 0;
    std::int64_t frameCount = 0;
    /// Game time that physics has not stepped through yet.
    double physicsDebt = 0;
};
