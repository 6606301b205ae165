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

    /// What the system said, without the file's name.
    const std::string& Problem() const { return _problem; }

private:
    std::string _problem;
};

namespace WholeFile {

/// Only a regular file, or a link to one, is read.
std::string Read(const std::filesystem::path& path, std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
/// The last `maxBytes` of a regular file, or a link to one, however large it is.
std::string ReadEnd(const std::filesystem::path& path, std::size_t maxBytes);
/// Writes beside the file, flushes, renames, and flushes the folder, so that the file is always the old one or the new
/// one, and the new one once this returns.
void Replace(const std::filesystem::path& path, const std::string& content);
/// All or nothing, to a regular file that is made if it is missing, and never through a link. Returns the file's new
/// size.
std::size_t Append(const std::filesystem::path& path, const std::string& content);

/// Flushes the folder's own entries, so that a file just renamed or removed there stays so after a power loss.
void SyncFolder(const std::filesystem::path& folder);

// The same in the folder open as the descriptor `folder`, whatever is at its path meanwhile: a folder that is moved
// while a file is written keeps the file, and the one put in its place gets nothing. `path` is the file's, for
// messages; only its name is used.

void ReplaceIn(int folder, const std::filesystem::path& path, const std::string& content);
std::size_t AppendIn(int folder, const std::filesystem::path& path, const std::string& content);
/// Removes the file and flushes the folder; false, and nothing flushed, if there was none.
bool RemoveIn(int folder, const std::filesystem::path& path);
void SyncFolder(int folder, const std::filesystem::path& path);

/// For tests of what reaches the disk: told of each flush as soon as it is made, with the file's or the folder's path.
using FlushHook = void (*)(const std::filesystem::path& flushed);
void SetFlushHook(FlushHook hook);

} // namespace WholeFile
