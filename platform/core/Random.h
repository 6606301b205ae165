/// Random numbers that are the same for one seed on every standard library.
#pragma once

#include <cstdint>

#include "platform/math/Math.h"

/// A private sequence, for what must not disturb the game's: scattering props, particles, an automatic player.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t Next();
    /// From `minimum` up to but not including `maximum`; `minimum` when they are equal.
    int Range(int minimum, int maximum);
    /// Both ends included.
    float Range(float minimum, float maximum);
    float Value() { return Range(0.0f, 1.0f); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// The game's own sequence, seeded by the engine.
namespace Random {

void Seed(std::uint64_t seed);
int Range(int minimum, int maximum);
float Range(float minimum, float maximum);
float Value();
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();

} // namespace Random
