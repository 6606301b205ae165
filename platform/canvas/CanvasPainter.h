/// Draws the canvases with OpenGL ES, in a few batches from one atlas of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/math/Math.h"

/// Made and destroyed while a context is current. It draws into the bound framebuffer and viewport and writes sRGB
/// values as they are. It leaves blending, scissoring and face culling off, and depth testing and writing on.
class CanvasPainter {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    CanvasPainter();
    ~CanvasPainter();

    /// The world's canvases on those layers, far to near, tested against the depth buffer without writing to it.
    Statistics DrawWorld(const Mat4& viewProjection, Vec3 eye, std::uint32_t layerMask = ~0u);
    /// The screen's canvases, over everything.
    Statistics DrawScreen();

private:
    struct Resources;

    std::unique_ptr<Resources> _resources;
};
