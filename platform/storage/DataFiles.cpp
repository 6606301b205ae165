#include "platform/storage/DataFiles.h"

#include <cerrno>

#include <unistd.h>

namespace {

std::filesystem::path dataFolder;

} // namespace

void DataFiles::UseFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) error = {errno, std::generic_category()};
    if (error) throw StorageError("use the data folder", folder, error);
    dataFolder = folder;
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
    return WholeFile::Read(PathOf(name), MaxFileBytes);
}

void DataFiles::Write(const std::string& name, const std::string& content) {
    WholeFile::Replace(PathOf(name), content);
}

std::size_t DataFiles::Append(const std::string& name, const std::string& content) {
    return WholeFile::Append(PathOf(name), content);
}

void DataFiles::Delete(const std::string& name) {
    std::error_code error;
    std::filesystem::remove(PathOf(name), error);
    if (error) throw StorageError("delete", PathOf(name), error);
}
