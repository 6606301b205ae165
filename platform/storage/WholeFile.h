/// Reading, replacing and adding to a file, each in one piece. Every failure throws `StorageError`.
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

/// Names the file or folder and what the system said.
class StorageError : public std::runtime_error {
public:
    StorageError(const char* action, const std::filesystem::path& path, std::error_code cause);
    StorageError(const char* action, const std::filesystem::path& path, std::string_view problem);
};

namespace WholeFile {

/// Only a regular file, or a link to one, is read.
std::string Read(const std::filesystem::path& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
/// Writes beside the file, flushes, and renames, so that the file is always the old one or the new one.
void Replace(const std::filesystem::path& path, const std::string& content);
/// All or nothing, to a regular file that is made if it is missing. Returns the file's new size.
std::size_t Append(const std::filesystem::path& path, const std::string& content);

} // namespace WholeFile
