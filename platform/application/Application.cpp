/*
 * Keeps the program's and the screen's state in one Facts object that the engine hands out, so the
 * functions need no instance and share the same values. Most setters just store. Focus and pause
 * changes are also passed to the scene graph, and web addresses go to an event.
 */
#include "platform/application/Application.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneGraph.h"

namespace {

struct Facts {
    PlatformKind platform = PlatformKind::Desktop;
    bool isNetworkReachable = true;
    int targetFrameRate = 60;
    bool isQuitRequested = false;
    bool hasFocus = true;
    bool isPaused = false;
    Event<const std::string&> onOpenUrl;

    Vec2 screenSize{1280, 720};
    // Must match `screenSize`, as SetSize keeps the two in step only from its first call.
    Rect safeArea{0, 0, 1280, 720};
    int sleepTimeout = Screen::SystemSleepTimeout;
};

Facts& TheFacts() {
    return Engine::Get<Facts>();
}

} // namespace

std::string Application::Version() {
    return TURNKEY_VERSION;
}

std::string Application::Identifier() {
    return "com.vexmoor.turnkey";
}

PlatformKind Application::Platform() {
    return TheFacts().platform;
}

void Application::SetPlatform(PlatformKind kind) {
    TheFacts().platform = kind;
}

bool Application::IsPlaying() {
    return Engine::IsRunning();
}

bool Application::IsNetworkReachable() {
    return TheFacts().isNetworkReachable;
}

void Application::SetNetworkReachable(bool reachable) {
    TheFacts().isNetworkReachable = reachable;
}

int Application::TargetFrameRate() {
    return TheFacts().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    TheFacts().targetFrameRate = framesPerSecond;
}

// Only raises a flag, so the caller carries on; whoever runs the frames has to ask
// IsQuitRequested.
void Application::Quit() {
    TheFacts().isQuitRequested = true;
}

bool Application::IsQuitRequested() {
    return TheFacts().isQuitRequested;
}

void Application::OpenUrl(const std::string& url) {
    if (url.starts_with("https://") || url.starts_with("http://")) return OnOpenUrl()(url);
    Log::Warning("Not opening \"{}\": it is no web address", url);
}

Event<const std::string&>& Application::OnOpenUrl() {
    return TheFacts().onOpenUrl;
}

bool Application::HasFocus() {
    return TheFacts().hasFocus;
}

void Application::SetFocus(bool focused) {
    // The new value is stored before the scene is told, so a component that asks HasFocus gets the
    // new answer. Repeating the current value tells nobody.
    if (std::exchange(TheFacts().hasFocus, focused) != focused) Engine::Get<SceneGraph>().TellFocused(focused);
}

void Application::SetPaused(bool paused) {
    if (std::exchange(TheFacts().isPaused, paused) != paused) Engine::Get<SceneGraph>().TellPaused(paused);
}

int Screen::Width() {
    return static_cast<int>(Size().x);
}

int Screen::Height() {
    return static_cast<int>(Size().y);
}

Vec2 Screen::Size() {
    return TheFacts().screenSize;
}

void Screen::SetSize(int width, int height) {
    TheFacts().screenSize = {width, height};
    // Reads the size stored just above, so the order matters. A smaller safe area has to be set
    // again after every resize.
    SetSafeArea({0, 0, Size().x, Size().y});
}

Rect Screen::SafeArea() {
    return TheFacts().safeArea;
}

void Screen::SetSafeArea(Rect area) {
    TheFacts().safeArea = area;
}

int Screen::SleepTimeout() {
    return TheFacts().sleepTimeout;
}

void Screen::SetSleepTimeout(int seconds) {
    TheFacts().sleepTimeout = seconds;
}
