/// A set of the scene's 32 layers.
#pragma once

#include <cstdint>
#include <initializer_list>

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    /// `LayerMask::Of({1, 4})`.
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }

    // Shifts the layer's bit to the bottom: with bits 0b10010, layer 4 gives 1 and layer 3 gives
    // 0. The layer must be from 0 to 31, as a wider shift is undefined.
    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};
