/// A drawn frame, read back.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math/Color.h"

struct FramePixels {
    int width = 0, height = 0;
    /// RGBA, from the bottom row up.
    std::vector<std::uint8_t> bytes;

    /// At a screen point.
    Color At(Vec2 point) const;
    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
