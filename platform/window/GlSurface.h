/// Something to draw on with OpenGL ES 3: a window's own surface, or a framebuffer where there is no display.
#pragma once

#include "platform/math/Math.h"
#include "platform/window/Window.h"

struct SDL_Window;

class GlSurface {
public:
    explicit GlSurface(const WindowOptions& options);
    GlSurface(const GlSurface&) = delete;
    ~GlSurface();

    SDL_Window* Handle() const { return _window; }
    bool IsOffScreen() const { return _isOffScreen; }
    /// Of the window, in pixels.
    glm::ivec2 Size() const;
    /// Above 1 on a dense display, whose events are in points.
    float PixelsPerPoint() const;

    /// Makes it the target, with a viewport of that size.
    void Bind(glm::ivec2 size);
    void Present();

private:
    bool Open(const WindowOptions& options, int samples);
    void Close();

    bool _isOffScreen;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    unsigned _framebuffer = 0;
    /// Colour, and depth with stencil.
    unsigned _attachments[2] = {};
    glm::ivec2 _framebufferSize{0};
};
