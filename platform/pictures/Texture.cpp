/*
 * Keeps a picture as bytes and converts to and from float colours on the way in and out. Both
 * constructors end in the one that takes bytes, which checks the size and hands out the id.
 * SetPixel and SetPixels write through EditBytes, so the version moves along with their changes.
 */
#include "platform/pictures/Texture.h"

#include <stdexcept>

namespace {

std::uint64_t lastId = 0;

void Store(Color color, std::uint8_t* bytes) {
    // Adding a half rounds instead of cutting off: 0.5 becomes 127.5 + 0.5 = 128.
    for (float channel : {color.r, color.g, color.b, color.a})
        *bytes++ = static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f);
}

Color Fetch(const std::uint8_t* bytes) {
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

} // namespace

Texture::Texture(int width, int height, Color fill)
    : Texture(width, height, std::vector<std::uint8_t>(width * height * 4)) {
    if (fill == Color::Clear()) return;
    for (std::size_t i = 0; i < _rgba.size(); i += 4) Store(fill, &_rgba[i]);
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : _width(width), _height(height), _rgba(std::move(rgba)), _id(++lastId) {
    // The argument has been moved from by now, so the member is measured.
    if (width <= 0 || height <= 0 || std::ssize(_rgba) != width * height * 4)
        throw std::invalid_argument("A texture's size and bytes disagree");
}

Color Texture::Pixel(int x, int y) const {
    return Fetch(&_rgba[(std::clamp(y, 0, _height - 1) * _width + std::clamp(x, 0, _width - 1)) * 4]);
}

void Texture::SetPixel(int x, int y, Color color) {
    if (x >= 0 && x < _width && y >= 0 && y < _height) Store(color, &EditBytes()[(y * _width + x) * 4]);
}

std::vector<Color> Texture::Pixels() const {
    std::vector<Color> colors(_rgba.size() / 4);
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = Fetch(&_rgba[i * 4]);
    return colors;
}

void Texture::SetPixels(std::span<const Color> colors) {
    if (colors.size() * 4 != _rgba.size())
        throw std::invalid_argument("A texture was given the wrong number of pixels");
    std::uint8_t* bytes = EditBytes().data();
    for (std::size_t i = 0; i < colors.size(); ++i) Store(colors[i], bytes + i * 4);
}

// The count goes up on the call, not on the write, so later writes through a kept span go
// uncounted.
std::span<std::uint8_t> Texture::EditBytes() {
    ++_version;
    return _rgba;
}
