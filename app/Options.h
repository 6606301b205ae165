/// The command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct Options {
    std::filesystem::path dataFolder;
    std::string sceneName;
    int width = 1280;
    int height = 720;
    bool startsWithTouch = false;
    bool hasDebugPanel = false;
    std::uint64_t seed = 0;
    /// Run this many frames as fast as possible instead of keeping time.
    std::optional<int> frames;
    std::optional<std::string> screenshot;

    /// Nothing when it has only printed the help or the version. Throws for a bad option.
    static std::optional<Options> Parse(int argc, char** argv);
};
