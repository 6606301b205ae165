/// RGBA pixels in memory. They can be read and written with no window; the renderer uploads them when it draws.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Color.h"

/// Eight bits a channel, sRGB with straight alpha. Row 0 is the bottom one. Held by `std::shared_ptr`.
class Texture final : public Object {
public:
    Texture(int width, int height, Color fill = Color::Clear());
    /// `rgba` holds `width * height * 4` bytes.
    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    Texture(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }

    /// A point outside reads as the nearest pixel.
    Color Pixel(int x, int y) const;
    /// A point outside is ignored.
    void SetPixel(int x, int y, Color color);
    /// Row by row from the bottom left.
    std::vector<Color> Pixels() const;
    void SetPixels(std::span<const Color> colors);

    const std::vector<std::uint8_t>& Bytes() const { return _rgba; }
    /// Counts as a change.
    std::span<std::uint8_t> EditBytes();

    /// Never the same for two textures of one run.
    std::uint64_t Id() const { return _id; }
    /// Grows with every change.
    std::uint32_t Version() const { return _version; }

    /// Tiles instead of clamping at its edges.
    bool repeats = false;

private:
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
    std::uint64_t _id;
    std::uint32_t _version = 1;
};
