/// Plays the real game with no window, as fast as it can, and reports how that went.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "content/scenes/Scenes.h"
#include "foundation/logging/DTDebug.h"
#include "platform/application/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Assets.h"
#include "platform/storage/DataFiles.h"
#include "tests/playtest/PlaytestReport.h"
#include "tests/playtest/Shots.h"
#include "tests/playtest/player/AutoPlayer.h"

namespace {

struct Arguments {
    Playtest::PlayOptions play;
    float minutes = 15;
    std::filesystem::path dataFolder, reportFile, shotsFolder;
    std::pair<int, int> screen{1280, 720};
    bool isTraced = false;
    bool isVerbose = false;
};

/// A fixed calendar, so that one seed always gives one game.
constexpr double StartDate = 1'800'000'000;

long Setting(const char* name) {
    const char* setting = std::getenv(name);
    return setting ? std::strtol(setting, nullptr, 10) : 0L;
}

/// For the tests of kills: TURNKEY_WRITE_LOG names a file that gets a line for each change to the data folder, and
/// TURNKEY_KILL_AT_WRITE=N has the process killed as soon as its Nth change is on disk, as a phone's system or a flat
/// battery would kill it.
void OnChange(const std::string& name, long change) {
    static const long killAt = Setting("TURNKEY_KILL_AT_WRITE");
    static std::FILE* const log = [] {
        const char* path = std::getenv("TURNKEY_WRITE_LOG");
        return path ? std::fopen(path, "a") : nullptr;
    }();
    if (log) {
        std::fprintf(log, "%ld %s\n", change, name.c_str());
        std::fflush(log);
    }
    if (change == killAt) std::raise(SIGKILL);
}

/// For the tests of faults: with TURNKEY_FAIL_AT_WRITE=N the disk is full from the Nth change on, for
/// TURNKEY_FAIL_SECONDS game seconds (20 unless set).
std::error_code FullDisk(const std::string&, long change) {
    static const long failAt = Setting("TURNKEY_FAIL_AT_WRITE");
    static const double seconds = std::getenv("TURNKEY_FAIL_SECONDS") ? Setting("TURNKEY_FAIL_SECONDS") : 20;
    static double start = -1;
    if (failAt <= 0 || change < failAt) return {};
    if (start < 0) start = Time::Now();
    if (Time::Now() - start > seconds) return {};
    return std::make_error_code(std::errc::no_space_on_device);
}

/// Every asset is read as a scene starts, so that a fault in one stops the start with its name: a file first read in
/// play is a fault of the game's, as it would break only when play first needs it. The shaders are the drawing's, which
/// is made with the window, and here only when the first picture is taken.
void OnFirstRead(const std::string& name) {
    if (!Scene::IsStartingUp() && !name.starts_with("shaders/"))
        Log::Error("assets/{} was first read in play, and not as the scene started", name);
}

int Play(const Arguments& arguments) {
    DataFiles::SetChangeHook(OnChange);
    DataFiles::SetFaultHook(FullDisk);
    const Engine engine({arguments.dataFolder, arguments.play.seed, StartDate});
    Screen::SetSize(arguments.screen.first, arguments.screen.second);
    Playtest::AutoPlayer player(arguments.play);
    Playtest::PlayRecord& record = player.Record();
    const Playtest::PlaytestReport report(player);
    std::optional<Playtest::Shots> shots;
    if (!arguments.shotsFolder.empty()) shots.emplace(player, arguments.shotsFolder);
    if (arguments.isTraced) {
        record.OnTrace += {&record, [](const std::string& line) { fmt::print("{:8.1f} {}\n", Time::Now(), line); }};
    }

    if (arguments.isVerbose) {
        DTDebug::SetOutputEnabled(true);
        Log::SetPrintedLevel(LogLevel::Information);
    }
    Content::RegisterScenes();
    Assets::SetFirstReadHook(OnFirstRead);
    Scene::LoadNow(Content::SceneNames::Loading);
    player.PlayUntil([&] { return !record.errors.empty(); }, arguments.minutes * 60);
    const std::string figures = report.ToJson().DumpIndented() + "\n";
    // A stall that began in the last minutes has not been found yet: play on until whatever waited at the end has
    // moved on. The figures are those of the minutes asked for.
    const double end = Time::Now();
    bool isSettled = true;
    if (record.errors.empty() && !record.IsStalled()) {
        isSettled = player.PlayUntil([&] { return !record.errors.empty() || record.IsSettledSince(end); },
                                     Playtest::PlayRecord::TaskSeconds + 60);
    }

    // As the game does when it is closed: the changes that the disk refused get a last try.
    if (!DataFiles::AreWritesHeld()) DataFiles::ReleaseWrites();
    if (DataFiles::HasUnwrittenChanges()) fmt::print(stderr, "The disk still refused changes when the game ended\n");

    if (arguments.reportFile.empty()) {
        fmt::print("{}", figures);
    } else if (!(std::ofstream(arguments.reportFile) << figures << std::flush)) {
        throw std::runtime_error("Cannot write " + arguments.reportFile.string());
    }
    if (record.errors.empty() && !record.IsStalled() && isSettled) return 0;
    const std::string what = !record.errors.empty() ? "An error"
                             : record.IsStalled()   ? "Stalled: " + record.StallRule()
                                                    : "Stalled: what waited at the end never moved on";
    fmt::print(stderr, "{} after {:.0f} game seconds\n{}", what, Time::Now(), player.Describe());
    if (shots) shots->Take("last");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    const std::map<std::string, InputKind> inputs{{"touch", InputKind::Touch},
                                                  {"keyboard", InputKind::KeyboardAndMouse}};
    CLI::App app("Plays Turnkey by itself. It stops at the first stall or error, with a non-zero exit.");
    app.add_option("--seed", arguments.play.seed, "One seed always gives the same game");
    app.add_option("--minutes", arguments.minutes, "Game minutes to play")->check(CLI::PositiveNumber);
    app.add_option("--data-dir", arguments.dataFolder, "Where the game is saved; a save there is continued")
        ->required();
    app.add_option("--report", arguments.reportFile, "Where the JSON report goes, instead of the standard output");
    app.add_option("--input", arguments.play.input, "touch or keyboard")
        ->transform(CLI::CheckedTransformer(inputs).description(""));
    app.add_option("--shots", arguments.shotsFolder, "Saves a picture of each room, task step, clip and screen here");
    app.add_option("--screen", arguments.screen, "The screen's width and height in pixels");
    app.add_flag("--chaos", arguments.play.isChaotic, "Plays carelessly between the proper moves");
    app.add_flag("--newcomer", arguments.play.isNewcomer,
                 "Knows the floor plan only as far as he has seen it, as one who plays for the first time");
    app.add_flag("--trace", arguments.isTraced, "Prints what happens to each task");
    app.add_flag("--verbose", arguments.isVerbose, "Prints the game's own diagnostic log");
    CLI11_PARSE(app, argc, argv);
    try {
        return Play(arguments);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 2;
    }
}
