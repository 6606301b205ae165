/// Draws the scene off screen, as the window would, for a test to check or a person to look at:
///
///     Snapshot::From({0, 1.6f, -3}, {0, 1, 0}).Save("/tmp/table.png");
#pragma once

#include <filesystem>

#include "platform/rendering/FramePixels.h"
#include "platform/rendering/RenderStatistics.h"

struct Snapshot {
    /// Through the current camera, if there is one, at the size of `Screen`; with the screen's canvases unless not.
    static Snapshot Take(bool hasInterface = true);
    /// Through a camera of its own.
    static Snapshot From(Vec3 eye, Vec3 target, float fieldOfView = 60);

    /// As a PNG. Makes the folder if need be.
    const Snapshot& Save(const std::filesystem::path& file) const;
    /// How many pixels are within `tolerance` of `color` in every channel.
    int CountPixels(Color color, float tolerance = 0.1f) const;

    FramePixels pixels;
    RenderStatistics statistics;
};
