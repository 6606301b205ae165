/// Runs frames. It owns the scene and every system, and needs no window. One exists at a time.
#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/core/Event.h"

/// The parts of a frame, in order. After the last, whatever is doomed is destroyed and a requested scene is loaded.
enum class FramePhase {
    Input,
    /// Zero or more times a frame, each time after the components' `EachPhysicsStep`.
    Physics,
    /// Touches reach the canvas. The components' `EachFrame` follows.
    Pointers,
    Network,
    Routines,
    Tweens,
    Navigation,
    /// The components' `AfterUpdates` follows.
    Animation,
    Particles,
    Layout,
    Audio,
    EndOfFrame,
};

struct EngineOptions {
    /// Where saves go. Made if it is missing; the constructor throws if it cannot be used.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// What the calendar reads at start. The machine's own time when empty.
    std::optional<double> unixSeconds;
};

class Engine {
public:
    explicit Engine(const EngineOptions& options);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs one frame that lasted `realSeconds`. Only an exception in a scene's start-up gets out of it.
    static void RunFrame(float realSeconds = 1.0f / 60);

    /// True while an engine exists and is not shutting down.
    static bool IsRunning();

    /// The one `T` of this engine: made on first use, destroyed after the scene, newest first.
    template <class T>
    static T& Get() {
        if (!_instance<T>) {
            _instance<T> = new T();
            AtShutdown([] { delete std::exchange(_instance<T>, nullptr); });
        }
        return *_instance<T>;
    }

    /// Where a system joins the frame. The argument is the step in game seconds.
    static Event<float>& On(FramePhase phase);

    /// Runs `action`; an exception that escapes it is logged and reported, and the frame goes on.
    /// Systems wrap each call into the game in it.
    template <class Action>
    static void Guard(Action&& action) {
        try {
            action();
        } catch (...) {
            Report(std::current_exception());
        }
    }

    /// Logs the error and raises `OnException`. During a scene's start-up it is thrown on instead.
    static void Report(std::exception_ptr error);
    /// The crash reporter listens here.
    static Event<const std::exception&>& OnException();
    static int ExceptionCount();

private:
    static void AtShutdown(void (*action)());

    template <class T>
    static inline T* _instance = nullptr;
};
