/// The clocks. They move only when the engine runs a frame, so a run without a screen is fast and repeatable.
#pragma once

#include <cstdint>

struct DateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
};

namespace Time {

constexpr float PhysicsStep = 0.02f;

/// This frame's length in game seconds, which is 0 at time scale 0.
float Delta();
float UnscaledDelta();
/// Game seconds since the engine started.
double Now();
/// Real seconds since the engine started.
double Real();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Seconds since 1970.
double UnixSeconds();
DateTime Utc();
DateTime Local();
DateTime UtcOf(double unixSeconds);

} // namespace Time
