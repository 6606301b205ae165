#include "platform/storage/DataFiles.h"

#include <cerrno>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace {

std::filesystem::path dataFolder;
int folderLock = -1;

/// A change that is not on disk yet: held, or not taken by the disk.
struct Unwritten {
    enum class Kind { Replace, Append, Delete };

    std::string name;
    Kind kind = Kind::Replace;
    std::string content;
};

bool isHolding = false;
/// One for each file, in the order of its latest change.
std::vector<Unwritten> unwritten;
bool isWriting = false;
/// Since it, not every change has reached the disk.
std::optional<DataFiles::WriteFailure> failing;
long changes = 0;
Event<const DataFiles::WriteFailure&> onWriteFailed;
DataFiles::ChangeHook changeHook = nullptr;
DataFiles::FaultHook faultHook = nullptr;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

Unwritten* FindUnwritten(const std::string& name) {
    for (Unwritten& change : unwritten) {
        if (change.name == name) return &change;
    }
    return nullptr;
}

/// The file's kept change, moved behind all others, for a new change to be made to it.
Unwritten& Latest(const std::string& name, Unwritten::Kind kind) {
    std::optional<Unwritten> kept;
    for (auto each = unwritten.begin(); each != unwritten.end(); ++each) {
        if (each->name != name) continue;
        kept = std::move(*each);
        unwritten.erase(each);
        break;
    }
    return unwritten.emplace_back(kept.value_or(Unwritten{name, kind, {}}));
}

/// A file system that cannot lock still serves, as it did before; only a game that holds the folder stops another.
void LockFolder(const std::filesystem::path& folder) {
    if (folderLock >= 0) close(std::exchange(folderLock, -1));
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw StorageError("use the data folder", folder, LastError());
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error("The data folder " + folder.string() + " is in use by another game");
    }
    folderLock = lock;
}

/// The lock is on the folder itself: one moved away and replaced by another at its path is another game's, or will be.
void CheckFolderIsTheLockedOne() {
    struct stat locked {
    }, atPath{};
    if (fstat(folderLock, &locked) != 0) throw StorageError("use the data folder", dataFolder, LastError());
    if (stat(dataFolder.c_str(), &atPath) != 0 || atPath.st_dev != locked.st_dev || atPath.st_ino != locked.st_ino) {
        throw StorageError("write to", dataFolder, "the data folder was moved or replaced while the game was running");
    }
}

std::size_t SizeOnDisk(const std::string& name) {
    std::error_code error;
    const auto size = std::filesystem::file_size(DataFiles::PathOf(name), error);
    return error ? 0 : static_cast<std::size_t>(size);
}

/// Throws `StorageError` if the disk does not take it.
void MakeOnDisk(const Unwritten& change) {
    CheckFolderIsTheLockedOne();
    const std::filesystem::path path = DataFiles::PathOf(change.name);
    if (faultHook) {
        if (const std::error_code fault = faultHook(change.name, changes + 1)) throw StorageError("write", path, fault);
    }
    bool isChanged = true;
    switch (change.kind) {
        // Through the locked folder itself, so that one moved since the check above still gets the change.
        case Unwritten::Kind::Replace: WholeFile::ReplaceIn(folderLock, path, change.content); break;
        case Unwritten::Kind::Append: WholeFile::AppendIn(folderLock, path, change.content); break;
        case Unwritten::Kind::Delete: isChanged = WholeFile::RemoveIn(folderLock, path); break;
    }
    if (!isChanged) return;
    ++changes;
    if (changeHook) changeHook(change.name, changes);
}

/// Each kept change is tried, in order, and one that the disk does not take stays kept for the next time.
void WriteUnwritten() {
    if (isHolding || isWriting) return;
    isWriting = true;
    std::optional<DataFiles::WriteFailure> failure;
    std::string failureLine;
    for (std::size_t index = 0; index < unwritten.size();) {
        try {
            MakeOnDisk(unwritten[index]);
            unwritten.erase(unwritten.begin() + static_cast<std::ptrdiff_t>(index));
        } catch (const StorageError& error) {
            if (!failure) {
                failure = DataFiles::WriteFailure{unwritten[index].name, error.Problem()};
                failureLine = error.what();
            }
            ++index;
        }
    }
    isWriting = false;
    if (unwritten.empty()) failing.reset();
    if (!failure || failing) return;
    failing = failure;
    Log::Warning("{}; the change is kept and will be written with the next one", failureLine);
    onWriteFailed(*failure);
}

} // namespace

void DataFiles::UseFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error = LastError();
    if (error) throw StorageError("use the data folder", folder, error);
    LockFolder(folder);
    dataFolder = folder;
    isHolding = false;
    failing.reset();
    unwritten.clear();
}

long DataFiles::ChangeCount() {
    return changes;
}

std::filesystem::path DataFiles::PathOf(const std::string& name) {
    return dataFolder / name;
}

bool DataFiles::Exists(const std::string& name) {
    if (const Unwritten* kept = FindUnwritten(name)) {
        return kept->kind != Unwritten::Kind::Delete;
    }
    std::error_code error;
    const auto status = std::filesystem::symlink_status(PathOf(name), error);
    if (error && error != std::errc::no_such_file_or_directory) throw StorageError("look for", PathOf(name), error);
    return std::filesystem::exists(status);
}

std::string DataFiles::Read(const std::string& name) {
    const Unwritten* kept = FindUnwritten(name);
    if (!kept) return WholeFile::Read(PathOf(name), MaxFileBytes);
    switch (kept->kind) {
        case Unwritten::Kind::Replace: return kept->content;
        case Unwritten::Kind::Append:
            return (std::filesystem::exists(PathOf(name)) ? WholeFile::Read(PathOf(name), MaxFileBytes) : "") +
                   kept->content;
        case Unwritten::Kind::Delete: break;
    }
    throw StorageError("read", PathOf(name), std::make_error_code(std::errc::no_such_file_or_directory));
}

std::string DataFiles::ReadEnd(const std::string& name, std::size_t maxBytes) {
    const Unwritten* kept = FindUnwritten(name);
    if (!kept) return WholeFile::ReadEnd(PathOf(name), maxBytes);
    std::string content;
    if (kept->kind == Unwritten::Kind::Delete)
        throw StorageError("read", PathOf(name), std::make_error_code(std::errc::no_such_file_or_directory));
    if (kept->kind == Unwritten::Kind::Append && std::filesystem::exists(PathOf(name)))
        content = WholeFile::ReadEnd(PathOf(name), maxBytes);
    content += kept->content;
    return content.size() > maxBytes ? content.substr(content.size() - maxBytes) : content;
}

void DataFiles::Write(const std::string& name, const std::string& content) {
    // Such a file would stop every later start.
    if (content.size() > MaxFileBytes)
        throw StorageError("write", PathOf(name), fmt::format("it would be larger than {} bytes", MaxFileBytes));
    Unwritten& change = Latest(name, Unwritten::Kind::Replace);
    change.kind = Unwritten::Kind::Replace;
    change.content = content;
    WriteUnwritten();
}

std::size_t DataFiles::Append(const std::string& name, const std::string& content) {
    Unwritten& change = Latest(name, Unwritten::Kind::Append);
    // After a deletion the file starts again from the addition.
    if (change.kind == Unwritten::Kind::Delete) change = {name, Unwritten::Kind::Replace, {}};
    change.content += content;
    const std::size_t size =
        change.kind == Unwritten::Kind::Replace ? change.content.size() : SizeOnDisk(name) + change.content.size();
    WriteUnwritten();
    return FindUnwritten(name) ? size : SizeOnDisk(name);
}

void DataFiles::Delete(const std::string& name) {
    Unwritten& change = Latest(name, Unwritten::Kind::Delete);
    change.kind = Unwritten::Kind::Delete;
    change.content.clear();
    WriteUnwritten();
}

void DataFiles::HoldWrites() {
    isHolding = true;
}

bool DataFiles::AreWritesHeld() {
    return isHolding;
}

void DataFiles::ReleaseWrites() {
    isHolding = false;
    WriteUnwritten();
}

bool DataFiles::HasUnwrittenChanges() {
    return !unwritten.empty();
}

Event<const DataFiles::WriteFailure&>& DataFiles::OnWriteFailed() {
    return onWriteFailed;
}

const DataFiles::WriteFailure* DataFiles::Failing() {
    return failing ? &*failing : nullptr;
}

void DataFiles::SetChangeHook(ChangeHook hook) {
    changeHook = hook;
}

void DataFiles::SetFaultHook(FaultHook hook) {
    faultHook = hook;
}
