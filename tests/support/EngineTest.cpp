/*
 * Runs a real engine for a test and collects the error lines that are logged, from before the
 * engine is made until after it is gone. Those that the test has not taken by then make it fail.
 */
#include "tests/support/EngineTest.h"

namespace {

constexpr int FramesPerSecond = 60;
// Noon UTC on 1 June 2026.
constexpr double StartOfCalendar = 1780315200;

} // namespace

EngineTest::EngineTest(std::uint64_t seed) : _options{_folder.Path(), seed, StartOfCalendar} {
    Log::OnLine() += {this, &EngineTest::OnLogLine};
    _engine.emplace(_options);
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors logged while it shuts down are counted too.
    _engine.reset();
    for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error line: " << error;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::RunFrame(1.0f / FramesPerSecond);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(Math::RoundToInt(seconds * FramesPerSecond));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is checked before the first frame and again after the last: 3 s allow 180
    // frames.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= maxSeconds * FramesPerSecond) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::RestartEngine() {
    _engine.reset();
    _engine.emplace(_options);
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

void EngineTest::OnLogLine(LogLevel level, const std::string& text) {
    if (level != LogLevel::Error || (_allowsUnsetFields && text.starts_with("Required field "))) return;
    _errors.push_back(text);
}
