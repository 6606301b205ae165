/// A colour as a designer writes it: sRGB with straight alpha, each channel 0..1.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/Math.h"

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// `Color::Hex(0xF28C28)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // Shifts bind tighter than `&`, and bits above the lowest 24 are dropped: 0xF28C28 gives
        // 242, 140 and 40 over 255.
        return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color FromVector(Vec4 rgba) { return {rgba.r, rgba.g, rgba.b, rgba.a}; }
    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);
    // `Math::Lerp` clamps `t`, so the result stays between the two colours; alpha is mixed like
    // the other channels.
    static Color Lerp(Color from, Color to, float t) {
        return FromVector(Math::Lerp(from.ToVector(), to.ToVector(), t));
    }

    Vec4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker below 1, brighter above.
    constexpr Color Shaded(float factor) const {
        // Each channel is capped on its own, so a hue can shift: {0.8, 0.4, 0} by 2 gives {1, 0.8,
        // 0}.
        return {std::min(r * factor, 1.0f), std::min(g * factor, 1.0f), std::min(b * factor, 1.0f), a};
    }
    // Alpha multiplies too, so two half-clear colours give a quarter.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};
