/*
 * Turns asset names into paths and lists or reads the files there. JSON goes through `ReadText`,
 * so the first-read hook hears of it too. The chosen folder and the hook are shared by the whole
 * process, so they must be set before the reads they are meant to affect.
 */
#include "platform/storage/Assets.h"

#include <algorithm>
#include <set>

#include "platform/storage/WholeFile.h"

namespace {

const std::filesystem::path& ProgramFolder() {
    // Resolved once from the running program's own link, so the working directory does not matter.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::filesystem::path& ChosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

Assets::FirstReadHook firstReadHook = nullptr;

} // namespace

std::filesystem::path Assets::Folder() {
    return ChosenFolder().empty() ? ProgramFolder() / "assets" : ChosenFolder();
}

void Assets::UseFolder(std::filesystem::path folder) {
    ChosenFolder() = std::move(folder);
}

std::filesystem::path Assets::PathOf(const std::string& name) {
    return Folder() / name;
}

std::filesystem::path Assets::FontPath(const std::string& fileName) {
    // Fonts stay beside the program even after `UseFolder`.
    return ProgramFolder() / "fonts" / fileName;
}

bool Assets::Exists(const std::string& name) {
    std::error_code ignored;
    return std::filesystem::exists(PathOf(name), ignored);
}

std::vector<std::string> Assets::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), error)) {
        if (entry.is_regular_file()) names.push_back((folder / entry.path().filename()).string());
    }
    if (error) throw StorageError("list", PathOf(folder), error);
    std::ranges::sort(names);
    return names;
}

std::string Assets::ReadText(const std::string& name) {
    static std::set<std::string> read;
    // The name is noted even with no hook set, so a hook set later is not told of it.
    if (read.insert(name).second && firstReadHook) firstReadHook(name);
    return WholeFile::Read(PathOf(name));
}

void Assets::SetFirstReadHook(FirstReadHook hook) {
    firstReadHook = hook;
}

Json Assets::ReadJson(const std::string& name) {
    return ParseJsonFile(ReadText(name), "assets/" + name);
}
