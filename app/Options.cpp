/*
 * Turns argv into an Options value by binding each option to a field or a local string, then
 * resolving the strings once parsing has succeeded. The scene word becomes a scene name, the size
 * text becomes two numbers, and a missing data folder falls back to the environment. Bad input
 * leaves as an exception.
 */
#include "app/Options.h"

#include <cstdio>
#include <map>
#include <random>

#include <CLI/CLI.hpp>

#include "content/scenes/Scenes.h"
#include "platform/application/Application.h"

namespace {

// Serves both as the list that --scene accepts and as the lookup after it, so the at() in Parse
// finds its key.
const std::map<std::string, std::string> ScenesByOption{{"game", Content::SceneNames::Loading},
                                                        {"needs-bench", Content::SceneNames::NeedsBench},
                                                        {"clothes-preview", Content::SceneNames::ClothesPreview}};

// An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/turnkey,
// whatever HOME holds.
std::filesystem::path UserDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data) return std::filesystem::path(data) / "turnkey";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/turnkey";
    throw std::runtime_error("HOME is not set: name a folder for the saves with --data-dir");
}

void ParseSize(const std::string& text, Options& options) {
    char extra = 0;
    // The trailing %c catches leftovers: "800x600" fills two fields and passes, "800x600p" fills
    // three and fails. Five characters at most keep each number within int.
    const bool isRead = std::sscanf(text.c_str(), "%5dx%5d%c", &options.width, &options.height, &extra) == 2;
    if (!isRead || std::min(options.width, options.height) < 64 || std::max(options.width, options.height) > 8192) {
        throw std::runtime_error("--size: expected WxH, each from 64 to 8192, but found " + text);
    }
}

} // namespace

std::optional<Options> Options::Parse(int argc, char** argv) {
    Options options;
    // Drawn before parsing so that --seed can overwrite it.
    options.seed = std::random_device()();
    std::string dataFolder;
    std::string scene = "game";
    std::string size = "1280x720";

    CLI::App parser("Turnkey: a first-person game about running a prison.", "turnkey");
    parser.set_version_flag("--version", "Turnkey " + Application::Version());
    parser.add_option("--data-dir", dataFolder, "Where the saves go (default: ~/.local/share/turnkey)")
        ->type_name("DIR");
    parser.add_option("--scene", scene, "What to open")->check(CLI::IsMember(ScenesByOption));
    parser.add_option("--size", size, "The window's size (default: 1280x720)")->type_name("WxH");
    parser.add_flag("--touch", options.startsWithTouch, "Start with the touch controls");
    parser.add_flag("--dev", options.hasDebugPanel, "Show the debug options panel");
    parser.add_option("--seed", options.seed, "Fix the random numbers")->type_name("N");
    parser.add_option("--frames", options.frames, "Run N frames of 1/60 s as fast as possible, then exit")
        ->check(CLI::Range(1, INT_MAX).description(""))
        ->type_name("N");
    parser.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->type_name("FILE");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        return std::nullopt;
    }

    // Looked up only now, so that --help and --version, or a given --data-dir, work without HOME.
    options.dataFolder = dataFolder.empty() ? UserDataFolder() : std::filesystem::path(dataFolder);
    options.sceneName = ScenesByOption.at(scene);
    ParseSize(size, options);
    return options;
}
