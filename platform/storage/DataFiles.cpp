#include "platform/storage/DataFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::filesystem::path dataFolder;
int folderLock = -1;

struct HeldChange {
    std::string name;
    /// None for a deletion.
    std::optional<std::string> content;
};

bool isHolding = false;
std::vector<HeldChange> heldChanges;
/// The latest held change of each file.
std::map<std::string, std::optional<std::string>> heldFiles;
Event<> onWritesReleased;

void Hold(const std::string& name, std::optional<std::string> content) {
    heldChanges.push_back({name, content});
    heldFiles[name] = std::move(content);
}

/// A file system that cannot lock still serves, as it did before; only a game that holds the folder stops another.
void LockFolder(const std::filesystem::path& folder) {
    if (folderLock >= 0) close(std::exchange(folderLock, -1));
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw StorageError("use the data folder", folder, {errno, std::generic_category()});
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error("The data folder " + folder.string() + " is in use by another game");
    }
    folderLock = lock;
}

long changes = 0;

/// For the tests of kills: TURNKEY_WRITE_LOG names a file that gets a line for each change to the data folder, and
/// TURNKEY_KILL_AT_WRITE=N has the process killed as soon as its Nth change is on disk, as a phone's system or a flat
/// battery would kill it.
void CountChange(const std::string& name) {
    static const long killAt = [] {
        const char* setting = std::getenv("TURNKEY_KILL_AT_WRITE");
        return setting ? std::strtol(setting, nullptr, 10) : 0L;
    }();
    static std::FILE* const log = [] {
        const char* path = std::getenv("TURNKEY_WRITE_LOG");
        return path ? std::fopen(path, "a") : nullptr;
    }();
    ++changes;
    if (log) {
        std::fprintf(log, "%ld %s\n", changes, name.c_str());
        std::fflush(log);
    }
    if (changes == killAt) std::raise(SIGKILL);
}

} // namespace

void DataFiles::UseFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error = {errno, std::generic_category()};
    if (error) throw StorageError("use the data folder", folder, error);
    LockFolder(folder);
    dataFolder = folder;
    isHolding = false;
    heldChanges.clear();
    heldFiles.clear();
}

long DataFiles::ChangeCount() {
    return changes;
}

std::filesystem::path DataFiles::PathOf(const std::string& name) {
    return dataFolder / name;
}

bool DataFiles::Exists(const std::string& name) {
    if (const auto held = heldFiles.find(name); held != heldFiles.end()) return held->second.has_value();
    std::error_code error;
    const bool exists = std::filesystem::exists(PathOf(name), error);
    if (error) throw StorageError("look for", PathOf(name), error);
    return exists;
}

std::string DataFiles::Read(const std::string& name) {
    if (const auto held = heldFiles.find(name); held != heldFiles.end()) {
        if (held->second) return *held->second;
        throw StorageError("read", PathOf(name), std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return WholeFile::Read(PathOf(name), MaxFileBytes);
}

void DataFiles::Write(const std::string& name, const std::string& content) {
    // Such a file would stop every later start.
    if (content.size() > MaxFileBytes)
        throw StorageError("write", PathOf(name), fmt::format("it would be larger than {} bytes", MaxFileBytes));
    if (isHolding) return Hold(name, content);
    WholeFile::Replace(PathOf(name), content);
    CountChange(name);
}

std::size_t DataFiles::Append(const std::string& name, const std::string& content) {
    return WholeFile::Append(PathOf(name), content);
}

void DataFiles::Delete(const std::string& name) {
    if (isHolding) return Hold(name, std::nullopt);
    std::error_code error;
    const bool isRemoved = std::filesystem::remove(PathOf(name), error);
    if (error) throw StorageError("delete", PathOf(name), error);
    if (isRemoved) CountChange(name);
}

void DataFiles::HoldWrites() {
    isHolding = true;
}

bool DataFiles::AreWritesHeld() {
    return isHolding;
}

void DataFiles::ReleaseWrites() {
    isHolding = false;
    heldFiles.clear();
    for (const HeldChange& change : std::exchange(heldChanges, {})) {
        change.content ? Write(change.name, *change.content) : Delete(change.name);
    }
    onWritesReleased();
}

Event<>& DataFiles::OnWritesReleased() {
    return onWritesReleased;
}
