/*
 * Derives every number from a 64-bit state that moves on by a fixed amount per draw, so one seed
 * replays one sequence. The `Random` functions share a single stream, so an extra draw anywhere
 * shifts all later results.
 */
#include "platform/core/Random.h"

namespace {

RandomStream shared;

} // namespace

// SplitMix64.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomStream::Range(int minimum, int maximum) {
    const std::int64_t span = std::int64_t{maximum} - minimum;
    // Scales 32 random bits to the span: a draw of 0x80000000 in `Range(0, 10)` gives 5. The step
    // stays below the span, and a negative span counts down from `minimum`.
    const auto step = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(minimum + (span < 0 ? -step : step));
}

float RandomStream::Range(float minimum, float maximum) {
    // The divisor is the largest possible draw, so `maximum` can come out.
    return static_cast<float>(minimum + (double{maximum} - minimum) * (Next() / 4294967295.0));
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        // Braces fix the order of the draws, x before y. Points outside the circle are redrawn to
        // keep the spread even, so the number of draws varies.
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

void Random::Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
}

int Random::Range(int minimum, int maximum) {
    return shared.Range(minimum, maximum);
}

float Random::Range(float minimum, float maximum) {
    return shared.Range(minimum, maximum);
}

float Random::Value() {
    return shared.Value();
}

Vec2 Random::InsideUnitCircle() {
    return shared.InsideUnitCircle();
}

Vec3 Random::InsideUnitSphere() {
    return shared.InsideUnitSphere();
}
