/// Files in the player's data folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/storage/WholeFile.h"

/// Every failure throws `StorageError`.
namespace DataFiles {

/// Makes the folder if it is missing. The engine calls this.
void UseFolder(const std::filesystem::path& folder);
std::filesystem::path PathOf(const std::string& name);
bool Exists(const std::string& name);
std::string Read(const std::string& name);
/// All or nothing: whenever the program dies, the file is the old one or the new one.
void Write(const std::string& name, const std::string& content);
/// A missing file is no error.
void Delete(const std::string& name);
/// How many writes and deletions this process has made so far.
long ChangeCount();

} // namespace DataFiles
