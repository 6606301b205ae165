#include "app/FrameLoop.h"

#include <thread>

#include "content/scenes/Scenes.h"
#include "platform/application/Application.h"
#include "platform/debug/DebugPanel.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/StoredKeys.h"

namespace {

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

} // namespace

FrameLoop::FrameLoop(const Options& options) : _options(options), _engine({options.dataFolder, options.seed}) {
    Log::OnLine() += {this, &FrameLoop::OnLogLine};
    // A start that is refused must leave the saves, the key store and the analytics as it found them.
    DataFiles::HoldWrites();
    StoredKeys::Load();
    Screen::SetSize(options.width, options.height);
    _window.emplace(WindowOptions{.title = "Turnkey",
                                  .width = options.width,
                                  .height = options.height,
                                  .isOffScreen = options.frames && !HasDisplay()});
    Input::SetKind(options.startsWithTouch ? InputKind::Touch : InputKind::KeyboardAndMouse);
    if (options.hasDebugPanel) {
        Log::SetPrintedLevel(LogLevel::Information);
        DebugPanel::Install();
    }
    Content::RegisterScenes();
    Scene::LoadNow(options.sceneName);
    ReleaseWritesOnceStarted();
}

bool FrameLoop::Run() {
    _options.frames ? RunCountedFrames(*_options.frames) : RunInRealTime();
    if (_hasStartUpFailed) return false;
    // A last try for the changes that the disk refused while the game ran.
    if (!DataFiles::AreWritesHeld()) DataFiles::ReleaseWrites();
    if (_options.screenshot) {
        _window->Draw();
        _window->ReadPixels().SavePng(*_options.screenshot);
    }
    return !(_options.frames && _hasLoggedError);
}

void FrameLoop::RunCountedFrames(int count) {
    for (int frame = 0; frame < count && !ShouldStop(); ++frame) {
        _window->PumpEvents();
        Engine::RunFrame();
        ReleaseWritesOnceStarted();
        // Drawing only reads the scene, so frames that nobody could follow at this speed are left undrawn.
        if (frame % 60 != 0 && frame != count - 1) continue;
        _window->Draw();
        _window->Present();
    }
}

void FrameLoop::RunInRealTime() {
    Speakers speakers;
    for (Clock::time_point previous = Clock::now(); !ShouldStop();) {
        const Clock::time_point start = Clock::now();
        _window->PumpEvents();
        Engine::RunFrame(std::chrono::duration<float>(start - previous).count());
        ReleaseWritesOnceStarted();
        speakers.Update();
        _window->Draw();
        _window->Present();
        previous = start;
        std::this_thread::sleep_until(
            start + std::chrono::microseconds(1'000'000 / std::max(Application::TargetFrameRate(), 1)));
    }
}

// The loading screen only leads to the scene that reads the saves, and which may still refuse them.
void FrameLoop::ReleaseWritesOnceStarted() {
    if (!DataFiles::AreWritesHeld() || _hasStartUpFailed || Scene::IsStartingUp() ||
        Scene::Name() == Content::SceneNames::Loading) {
        return;
    }
    DataFiles::ReleaseWrites();
}

bool FrameLoop::ShouldStop() const {
    return _hasStartUpFailed || Application::IsQuitRequested();
}

void FrameLoop::OnLogLine(LogLevel level, const std::string&) {
    if (level != LogLevel::Error) return;
    _hasLoggedError = true;
    if (_hasStartUpFailed || !Engine::IsRunning() || !Scene::IsStartingUp()) return;
    // The first fault refuses the start. What follows from it would only bury that line.
    _hasStartUpFailed = true;
    Log::SetMuted(true);
}
