/*
 * Reads single colours from a captured frame and writes it out as a PNG. Both treat the frame as
 * opaque, whatever its alpha bytes hold.
 */
#include "platform/rendering/FramePixels.h"

#include <SDL_image.h>

Color FramePixels::At(Vec2 point) const {
    // Cuts off the fraction, so 10.7 reads column 10; points outside read the nearest edge.
    const int x = std::clamp(static_cast<int>(point.x), 0, width - 1);
    const int y = std::clamp(static_cast<int>(point.y), 0, height - 1);
    const std::uint8_t* pixel = &bytes[(y * width + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, 1};
}

void FramePixels::SavePng(const std::filesystem::path& file) const {
    const int pitch = width * 4;
    std::vector<std::uint8_t> topDown(bytes.size());
    // Image rows run from the top down: of three rows, row 0 goes to row 2.
    for (int y = 0; y < height; ++y) std::copy_n(&bytes[y * pitch], pitch, &topDown[(height - 1 - y) * pitch]);
    for (std::size_t alpha = 3; alpha < topDown.size(); alpha += 4) topDown[alpha] = 255;

    // The surface borrows the pixels of `topDown`, which is declared first and so outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}
