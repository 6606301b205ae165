#include "platform/storage/WholeFile.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

WholeFile::FlushHook flushHook = nullptr;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

/// Refuses anything but a regular file, and returns its size. The file is opened with O_NONBLOCK, so that a pipe in its
/// place does not stop the program until somebody writes to it.
off_t SizeOfRegular(const Descriptor& file, const char* action, const std::filesystem::path& path) {
    struct stat status {};
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0) throw StorageError(action, path, LastError());
    if (!S_ISREG(status.st_mode)) throw StorageError(action, path, "it is not a regular file");
    return status.st_size;
}

/// The error, or none when all of it was written.
std::error_code WriteAll(int file, const std::string& content, std::size_t& written) {
    while (written < content.size()) {
        const ssize_t count = write(file, content.data() + written, content.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LastError();
        if (count == 0) return std::make_error_code(std::errc::no_space_on_device);
        written += static_cast<std::size_t>(count);
    }
    return {};
}

std::error_code WriteAndFlush(int folder, const std::filesystem::path& path, const std::string& content) {
    const Descriptor file(
        openat(folder, path.filename().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.Get() < 0) return LastError();
    std::size_t written = 0;
    if (const std::error_code error = WriteAll(file.Get(), content, written)) return error;
    if (fdatasync(file.Get()) != 0) return LastError();
    if (flushHook) flushHook(path);
    return {};
}

/// The folder that holds the file, for the functions that take a path.
int OpenFolderOf(const char* action, const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    const int entries = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (entries < 0) throw StorageError(action, path, LastError());
    return entries;
}

} // namespace

StorageError::StorageError(const char* action, const std::filesystem::path& path, std::error_code cause)
    : StorageError(action, path, cause.message()) {}

StorageError::StorageError(const char* action, const std::filesystem::path& path, std::string_view problem)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), problem)), _problem(problem) {}

std::string WholeFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat link {};
    if (file.Get() < 0 && errno == ENOENT && lstat(path.c_str(), &link) == 0)
        throw StorageError("read", path, "it is a link to something that is not there");
    SizeOfRegular(file, "read", path);
    std::string content;
    char block[16384];
    for (;;) {
        const ssize_t count = read(file.Get(), block, sizeof(block));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw StorageError("read", path, LastError());
        if (count == 0) return content;
        if (content.size() + static_cast<std::size_t>(count) > maxBytes)
            throw StorageError("read", path, fmt::format("it is larger than {} bytes", maxBytes));
        content.append(block, static_cast<std::size_t>(count));
    }
}

std::string WholeFile::ReadEnd(const std::filesystem::path& path, std::size_t maxBytes) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    const auto size = static_cast<std::size_t>(SizeOfRegular(file, "read", path));
    const std::size_t start = size > maxBytes ? size - maxBytes : 0;
    std::string content(size - start, '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t count =
            pread(file.Get(), content.data() + done, content.size() - done, static_cast<off_t>(start + done));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) throw StorageError("read", path, LastError());
        // The file was cut meanwhile.
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    content.resize(done);
    return content;
}

void WholeFile::Replace(const std::filesystem::path& path, const std::string& content) {
    const Descriptor folder(OpenFolderOf("write", path));
    ReplaceIn(folder.Get(), path, content);
}

std::size_t WholeFile::Append(const std::filesystem::path& path, const std::string& content) {
    const Descriptor folder(OpenFolderOf("append to", path));
    return AppendIn(folder.Get(), path, content);
}

void WholeFile::SyncFolder(const std::filesystem::path& folder) {
    const Descriptor entries(OpenFolderOf("flush", folder / "."));
    SyncFolder(entries.Get(), folder);
}

void WholeFile::ReplaceIn(int folder, const std::filesystem::path& path, const std::string& content) {
    const std::filesystem::path beside = path.string() + ".new";
    const std::string name = path.filename().string(), besideName = beside.filename().string();
    // Whatever is in its place, a file left by an earlier failure or a link planted there, goes first, and the file is
    // made anew, so that nothing outside the folder is ever written through it. What cannot go is named itself.
    if (unlinkat(folder, besideName.c_str(), 0) != 0 && errno != ENOENT)
        throw StorageError("write", beside, LastError());
    std::error_code cause = WriteAndFlush(folder, beside, content);
    if (!cause && renameat(folder, besideName.c_str(), folder, name.c_str()) == 0)
        return SyncFolder(folder, path.parent_path());
    if (!cause) cause = LastError();
    unlinkat(folder, besideName.c_str(), 0);
    throw StorageError("write", path, cause);
}

bool WholeFile::RemoveIn(int folder, const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    // An empty folder of that name goes too.
    if (unlinkat(folder, name.c_str(), 0) != 0 &&
        (errno != EISDIR || unlinkat(folder, name.c_str(), AT_REMOVEDIR) != 0)) {
        if (errno == ENOENT) return false;
        throw StorageError("delete", path, LastError());
    }
    SyncFolder(folder, path.parent_path());
    return true;
}

std::size_t WholeFile::AppendIn(int folder, const std::filesystem::path& path, const std::string& content) {
    // A link in its place is refused rather than followed out of the folder.
    const Descriptor file(openat(folder, path.filename().c_str(),
                                 O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
    const off_t before = SizeOfRegular(file, "append to", path);
    std::size_t written = 0;
    std::error_code cause = WriteAll(file.Get(), content, written);
    if (!cause) return static_cast<std::size_t>(before) + written;
    // What did fit goes again, so that the next addition does not continue a cut one.
    if (written > 0 && ftruncate(file.Get(), before) != 0) cause = LastError();
    throw StorageError("append to", path, cause);
}

void WholeFile::SyncFolder(int folder, const std::filesystem::path& path) {
    // Some file systems have no such flush to give, and keep their entries by other means.
    if (fsync(folder) != 0 && errno != EINVAL && errno != ENOTSUP) throw StorageError("flush", path, LastError());
    if (flushHook) flushHook(path);
}

void WholeFile::SetFlushHook(FlushHook hook) {
    flushHook = hook;
}
