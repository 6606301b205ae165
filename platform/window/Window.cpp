/*
 * Ties a GL surface, a scene painter and SDL's event queue together behind one pointer.
 * `PumpEvents` empties the queue through `Handle`, then brings `Screen` into line with the
 * surface. `Draw` binds the surface at `Screen`'s size before the painter runs, and `ReadPixels`
 * reads back that same size, so `Screen` must not change between the two.
 */
#include "platform/window/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/application/Application.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/rendering/gl/ScenePainter.h"
#include "platform/window/GlSurface.h"

struct Window::Parts : Object {
    explicit Parts(const WindowOptions& options) : surface(options) {}

    void Handle(const SDL_Event& event);
    void FollowSize();
    void OpenUrl(const std::string& url);

    // The painter's GL objects go before the context does.
    GlSurface surface;
    ScenePainter painter;
};

void Window::Parts::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) Application::Quit();
    if (event.type == SDL_APP_WILLENTERBACKGROUND) Application::SetPaused(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) Application::SetPaused(false);
    // Quit and the two app events are no window events either, so they go on to the input as well
    // after their own handling.
    if (event.type != SDL_WINDOWEVENT) return InjectSdlEvent(event, surface.PixelsPerPoint());

    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        // The key-up of a key held now may go to another window, so all input is let go before the
        // focus is reported lost.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Inject::ReleaseAll(); return Application::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return Application::SetPaused(false);
        default: return;
    }
}

void Window::Parts::FollowSize() {
    // A surface of 0 by 0 counts as 1 by 1, so `Screen` never gets a zero from here.
    const glm::ivec2 size = glm::max(surface.Size(), 1);
    if (size != glm::ivec2(Screen::Width(), Screen::Height())) Screen::SetSize(size.x, size.y);
}

void Window::Parts::OpenUrl(const std::string& url) {
    // SDL starts the desktop's opener with the address as one argument, through no shell.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

Window::Window(const WindowOptions& options) : _parts(std::make_unique<Parts>(options)) {
    if (options.isOffScreen) return;
    _parts->FollowSize();
    Application::OnOpenUrl() += {_parts.get(), &Parts::OpenUrl};
}

// Defaulted here because `unique_ptr` needs the whole of `Parts` to delete it.
Window::~Window() = default;

void Window::PumpEvents() {
    if (_parts->surface.IsOffScreen()) return;
    for (SDL_Event event; SDL_PollEvent(&event);) _parts->Handle(event);
    _parts->FollowSize();

    const SDL_bool isCaptured = Input::IsPointerCaptured() ? SDL_TRUE : SDL_FALSE;
    if (isCaptured != SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(isCaptured);
    (Screen::SleepTimeout() == Screen::NeverSleep ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

RenderStatistics Window::Draw(bool hasScreenCanvases) {
    _parts->surface.Bind({Screen::Width(), Screen::Height()});
    return _parts->painter.Draw(hasScreenCanvases);
}

FramePixels Window::ReadPixels() const {
    FramePixels pixels{Screen::Width(), Screen::Height()};
    // Four bytes a pixel: 1280 by 720 takes 3,686,400. The cast comes first so that the product is
    // not worked out in `int`. GL fills the bottom row first.
    pixels.bytes.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 4);
    glReadPixels(0, 0, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

void Window::Present() {
    _parts->surface.Present();
}
