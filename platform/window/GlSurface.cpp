/*
 * Opens an SDL window with an OpenGL ES 3 context, or a hidden one that draws into a framebuffer
 * of its own. The constructor picks the video driver, opens the window and settles multisampling;
 * after that, a frame is Bind, drawing, then Present. Open and Close work as a pair and can be
 * repeated, which the constructor uses to try one configuration after another.
 */
#include "platform/window/GlSurface.h"

#include <cstdlib>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

// Needs a current context, without which there is no renderer name to read. These names belong to
// renderers that run on the CPU.
bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto mentions = [name](std::string_view word) { return name.find(word) != name.npos; };
    return mentions("llvmpipe") || mentions("softpipe") || mentions("SwiftShader");
}

} // namespace

// A constructor that throws gets no destructor call, so each failure after SDL has started shuts
// it down here.
GlSurface::GlSurface(const WindowOptions& options) : _isOffScreen(options.isOffScreen) {
    if (_isOffScreen) {
        // Override priority, because a plain hint would yield to SDL_VIDEODRIVER in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads the quit event that SDL would turn a signal into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Touch and mouse are not turned into each other, so one press does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // With no display SDL falls back to a driver that shows nothing, and the game would run unseen for ever. That is
    // only wanted when it was asked for.
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as not set.
        return value && *value;
    };
    const bool isDriverChosen = _isOffScreen || isSet("SDL_VIDEODRIVER");
    constexpr const char* NoDisplay =
        "No display to open a window on: set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen";
    if (!isDriverChosen && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) throw std::runtime_error(NoDisplay);
    // Only the kind of display that is named is tried, so that a display nobody serves is one complaint.
    if (!isDriverChosen && isSet("DISPLAY") != isSet("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("DISPLAY") ? "x11" : "wayland");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("No display to open a window on: {}", SDL_GetError()));
    // A string_view must not be made from null, which SDL returns when it has no driver.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!isDriverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(NoDisplay);
    }

    // First without multisampling, to get a context to ask. With a GPU it is opened again with 4
    // samples, or without if that fails. The windows are still hidden, so none of this is seen.
    bool isOpen = Open(options, 0);
    // Only a context can tell whether there is a GPU, and so whether multisampling can be afforded.
    if (isOpen && !_isOffScreen && !IsSoftwareRenderer()) isOpen = Open(options, 4) || Open(options, 0);
    if (!isOpen) {
        // Copied before closing, since later SDL calls may replace the message.
        const std::string problem = SDL_GetError();
        Close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot open a window with OpenGL ES 3: " + problem);
    }

    if (_isOffScreen) {
        // Only the names are made here; Bind gives them storage once it knows the size.
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(2, _attachments);
    } else {
        SDL_GL_SetSwapInterval(1);
        SDL_SetWindowMinimumSize(_window, 640, 360);
        SDL_ShowWindow(_window);
    }
}

GlSurface::~GlSurface() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In pixels, which on a high-density display are more than the window's points.
glm::ivec2 GlSurface::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

float GlSurface::PixelsPerPoint() const {
    int width = 0;
    SDL_GetWindowSize(_window, &width, nullptr);
    // A drawable 2560 wide in a window of 1280 points gives 2. The lower bound of 1 avoids
    // dividing by zero.
    return static_cast<float>(Size().x) / static_cast<float>(std::max(width, 1));
}

void GlSurface::Bind(glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    // Storage is made anew only when the size changes, which also discards the old picture. The
    // framebuffer must already be bound, since the attachments go to the bound one.
    if (_isOffScreen && std::exchange(_framebufferSize, size) != size) {
        for (int i = 0; i < 2; ++i) {
            glBindRenderbuffer(GL_RENDERBUFFER, _attachments[i]);
            glRenderbufferStorage(GL_RENDERBUFFER, i == 0 ? GL_RGBA8 : GL_DEPTH24_STENCIL8, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, i == 0 ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_STENCIL_ATTACHMENT,
                                      GL_RENDERBUFFER, _attachments[i]);
        }
    }
    glViewport(0, 0, size.x, size.y);
}

void GlSurface::Present() {
    if (_isOffScreen) {
        // There is no swap off screen, so this waits until the drawing is finished.
        glFinish();
    } else {
        SDL_GL_SwapWindow(_window);
    }
}

// Replaces any window already open. On failure a window without a context may remain, which the
// next Close removes.
bool GlSurface::Open(const WindowOptions& options, int samples) {
    Close();
    // SDL reads these attributes when it creates the window and context, so they must come first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.isFullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    return _context != nullptr;
}

// The context goes before its window. Both pointers are cleared, so closing twice does no harm.
void GlSurface::Close() {
    if (_context) SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window) SDL_DestroyWindow(std::exchange(_window, nullptr));
}
