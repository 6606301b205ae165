/// Runs the engine in a window, with sound, until the player quits; or for a given number of frames.
#pragma once

#include <chrono>
#include <optional>

#include "app/Options.h"
#include "platform/audio/Speakers.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/window/Window.h"

class FrameLoop final : public Object {
public:
    explicit FrameLoop(const Options& options);

    /// False after a fault, which has been logged: any in a scene's start-up, or any at all in a counted run.
    bool Run();

private:
    using Clock = std::chrono::steady_clock;

    void RunCountedFrames(int count);
    void RunInRealTime();
    void ReleaseWritesOnceStarted();
    bool ShouldStop() const;
    void OnLogLine(LogLevel level, const std::string& text);

    const Options& _options;
    Engine _engine;
    std::optional<Window> _window;
    bool _hasLoggedError = false;
    bool _hasStartUpFailed = false;
};
