/// The files that ship with the game, by their path below `assets/`. A missing or malformed one throws, naming it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/JsonRecord.h"

namespace Assets {

/// Beside the program, unless a test has named another copy.
std::filesystem::path Folder();
void UseFolder(std::filesystem::path folder);
std::filesystem::path PathOf(const std::string& name);
std::filesystem::path FontPath(const std::string& fileName);
bool Exists(const std::string& name);
/// The names, with the folder, of the files directly in it, sorted.
std::vector<std::string> List(const std::string& folder);
std::string ReadText(const std::string& name);
Json ReadJson(const std::string& name);

/// For tests of when files are read: told of each file the first time that the process reads it, with its name.
using FirstReadHook = void (*)(const std::string& name);
void SetFirstReadHook(FirstReadHook hook);

/// `Assets::Load<PrisonerConfig>("config/PrisonerConfig.json")`.
template <class Record>
Record Load(const std::string& name) {
    return FromJson<Record>(ReadJson(name), "assets/" + name, JsonSource::Asset);
}

} // namespace Assets
