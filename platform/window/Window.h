/// The program's window, or a hidden surface in its place: the GL context, the events and the drawn frame.
#pragma once

#include <memory>
#include <string>

#include "platform/rendering/FramePixels.h"
#include "platform/rendering/RenderStatistics.h"

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool isFullScreen = false;
    /// Needs no display. It has no events, and draws at whatever size `Screen` has.
    bool isOffScreen = false;
};

/// One exists at a time. It may outlive an engine, but is used only while there is one. A frame is `PumpEvents`,
/// `Engine::RunFrame`, `Draw`, `Present`.
class Window {
public:
    /// Throws if there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    ~Window();

    /// Feeds `Input`, `Screen` and `Application` (focus, pause, quit), and captures or frees the pointer.
    void PumpEvents();
    /// The current camera's view, then the canvases. Without the screen's canvases, the view alone, as for a picture
    /// of the world.
    RenderStatistics Draw(bool hasScreenCanvases = true);
    /// What `Draw` drew. Before `Present`.
    FramePixels ReadPixels() const;
    /// Off screen it only waits for the drawing to end.
    void Present();

private:
    struct Parts;

    std::unique_ptr<Parts> _parts;
};
