/// The fixture of nearly every test: a real engine with no window, and an empty data folder of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "tests/support/TemporaryFolder.h"

/// A test fails if an error line is left that it did not take. The fixture is an `Object`, so it can own callbacks.
class EngineTest : public testing::Test, public Object {
protected:
    explicit EngineTest(std::uint64_t seed = 1);
    ~EngineTest() override;

    /// Frames of 1/60 s.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False if the condition still does not hold after that many real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 10);

    /// As if the program were started again: a new engine on the same data folder.
    void RestartEngine();
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

    /// The error lines logged since the last call.
    std::vector<std::string> TakeErrors();

    /// A new top-level object with one component, whose fields `fill` sets before its hooks run.
    template <class T>
    T& Spawn(const std::function<void(T&)>& fill = {}) {
        T* component = nullptr;
        Scene::Build([&] {
            component = &SceneObject::Create(TypeName(typeid(T))).Add<T>();
            if (fill) fill(*component);
        });
        return *component;
    }

    /// For a test that builds only part of a component: unset `Required` fields are then no error.
    void AllowUnsetFields() { _allowsUnsetFields = true; }

private:
    void OnLogLine(LogLevel level, const std::string& text);

    TemporaryFolder _folder;
    EngineOptions _options;
    std::optional<Engine> _engine;
    std::vector<std::string> _errors;
    bool _allowsUnsetFields = false;
};
