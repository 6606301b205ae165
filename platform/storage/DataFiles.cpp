#include "platform/storage/DataFiles.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

std::filesystem::path dataFolder;

/// For the tests of kills: TURNKEY_WRITE_LOG names a file that gets a line for each change to the data folder, and
/// TURNKEY_KILL_AT_WRITE=N has the process killed as soon as its Nth change is on disk, as a phone's system or a flat
/// battery would kill it.
long changes = 0;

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
    dataFolder = folder;
}

long DataFiles::ChangeCount() {
    return changes;
}

std::filesystem::path DataFiles::PathOf(const std::string& name) {
    return dataFolder / name;
}

bool DataFiles::Exists(const std::string& name) {
    std::error_code error;
    const bool exists = std::filesystem::exists(PathOf(name), error);
    if (error) throw StorageError("look for", PathOf(name), error);
    return exists;
}

std::string DataFiles::Read(const std::string& name) {
    return WholeFile::Read(PathOf(name));
}

void DataFiles::Write(const std::string& name, const std::string& content) {
    WholeFile::Replace(PathOf(name), content);
    CountChange(name);
}

void DataFiles::Delete(const std::string& name) {
    std::error_code error;
    const bool isRemoved = std::filesystem::remove(PathOf(name), error);
    if (error) throw StorageError("delete", PathOf(name), error);
    if (isRemoved) CountChange(name);
}
