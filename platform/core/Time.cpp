/*
 * Holds the one clock, which `Advance` moves by a frame and the `Time` functions read. Game time
 * is capped and scaled, real time is neither, and the calendar follows real time from its starting
 * value.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/core/Clock.h"

namespace {

// After a longer pause the game carries on where it was instead of leaping ahead.
constexpr float LongestFrame = 1.0f / 3;

Clock current;

DateTime Calendar(double unixSeconds, std::tm* (*split)(const std::time_t*, std::tm*)) {
    // Rounds down so that the fraction is not negative before 1970: -0.25 becomes second -1 and
    // 750 milliseconds.
    const auto whole = static_cast<std::time_t>(std::floor(unixSeconds));
    std::tm parts{};
    split(&whole, &parts);
    return {parts.tm_year + 1900,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            static_cast<int>((unixSeconds - whole) * 1000)};
}

} // namespace

Clock& Clock::Current() {
    return current;
}

void Clock::Advance(float realSeconds) {
    unscaledDelta = realSeconds;
    // The cap comes before the scale: a pause of 2 seconds moves the game by 1/6 second at scale
    // 0.5.
    delta = std::min(realSeconds, LongestFrame) * scale;
    now += delta;
    real += realSeconds;
    physicsDebt += delta;
    ++frameCount;
}

float Time::Delta() {
    return current.delta;
}

float Time::UnscaledDelta() {
    return current.unscaledDelta;
}

double Time::Now() {
    return current.now;
}

double Time::Real() {
    return current.real;
}

std::int64_t Time::FrameCount() {
    return current.frameCount;
}

float Time::Scale() {
    return current.scale;
}

void Time::SetScale(float scale) {
    // A negative scale would run game time backwards, so it becomes 0. The current frame's `delta`
    // is already set and does not change.
    current.scale = std::max(scale, 0.0f);
}

double Time::UnixSeconds() {
    return current.unixSecondsAtStart + current.real;
}

DateTime Time::Utc() {
    return UtcOf(UnixSeconds());
}

DateTime Time::Local() {
    return Calendar(UnixSeconds(), localtime_r);
}

DateTime Time::UtcOf(double unixSeconds) {
    return Calendar(unixSeconds, gmtime_r);
}
