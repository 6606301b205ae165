#include "platform/storage/WholeFile.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include <fmt/core.h>
#include <unistd.h>

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool WriteAndFlush(const std::filesystem::path& path, const std::string& content) {
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
}

} // namespace

StorageError::StorageError(const char* action, const std::filesystem::path& path, std::error_code cause)
    : std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), cause.message())) {}

std::string WholeFile::Read(const std::filesystem::path& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw StorageError("read", path, LastError());
    std::string content;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof(block), file.get())) content.append(block, count);
    if (std::ferror(file.get())) throw StorageError("read", path, LastError());
    return content;
}

void WholeFile::Replace(const std::filesystem::path& path, const std::string& content) {
    const std::string beside = path.string() + ".new";
    if (WriteAndFlush(beside, content) && std::rename(beside.c_str(), path.c_str()) == 0) return;
    const std::error_code cause = LastError();
    unlink(beside.c_str());
    throw StorageError("write", path, cause);
}
