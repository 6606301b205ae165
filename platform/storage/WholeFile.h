/// Reading and replacing a file in one piece. Every failure throws `StorageError`.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

/// Names the file or folder and what the system said.
class StorageError : public std::runtime_error {
public:
    StorageError(const char* action, const std::filesystem::path& path, std::error_code cause);
};

namespace WholeFile {

std::string Read(const std::filesystem::path& path);
/// Writes beside the file, flushes, and renames, so that the file is always the old one or the new one.
void Replace(const std::filesystem::path& path, const std::string& content);

} // namespace WholeFile
