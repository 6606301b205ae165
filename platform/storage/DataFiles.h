/// Files in the player's data folder.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Event.h"
#include "platform/storage/WholeFile.h"

/// Every failure throws `StorageError`.
namespace DataFiles {

/// The most that `Read` takes: far more than any save holds.
constexpr std::size_t MaxFileBytes = 16 << 20;

/// Makes the folder if it is missing, and keeps it to this process: one that another game is using is refused. The
/// engine calls this.
void UseFolder(const std::filesystem::path& folder);
std::filesystem::path PathOf(const std::string& name);
bool Exists(const std::string& name);
/// A regular file of `MaxFileBytes` at most.
std::string Read(const std::string& name);
/// All or nothing: whenever the program dies, the file is the old one or the new one. Content that `Read` would not
/// take is refused.
void Write(const std::string& name, const std::string& content);
/// All or nothing: a failure leaves the file as it was. Returns its new size.
std::size_t Append(const std::string& name, const std::string& content);
/// A missing file is no error.
void Delete(const std::string& name);
/// How many writes and deletions this process has made so far.
long ChangeCount();

/// From now on changes are kept in memory, where reads see them, until `ReleaseWrites`. So a start that is refused
/// halfway leaves the folder as it found it.
void HoldWrites();
bool AreWritesHeld();
/// Makes the held changes, in the order in which they were asked for, then raises `OnWritesReleased`.
void ReleaseWrites();
/// For those who keep their own changes while writes are held.
Event<>& OnWritesReleased();

} // namespace DataFiles
