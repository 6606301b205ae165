/// Files in the player's data folder.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/core/Event.h"
#include "platform/storage/WholeFile.h"

/// A change that the disk does not take is kept, where reads see it, and tried again with every later change: play
/// never stops for it. Reads, and a start that cannot use the folder, throw `StorageError`.
namespace DataFiles {

/// The most that `Read` takes: far more than any save holds.
constexpr std::size_t MaxFileBytes = 16 << 20;

/// A change that the disk did not take.
struct WriteFailure {
    /// The file's name in the folder.
    std::string name;
    /// What the system said, such as "No space left on device".
    std::string reason;
};

/// Makes the folder if it is missing, and keeps it to this process: one that another game is using is refused. The
/// engine calls this.
void UseFolder(const std::filesystem::path& folder);
std::filesystem::path PathOf(const std::string& name);
/// Anything at that name, a link that points nowhere too.
bool Exists(const std::string& name);
/// A regular file of `MaxFileBytes` at most.
std::string Read(const std::string& name);
/// The last `maxBytes` of a regular file, however large it is.
std::string ReadEnd(const std::string& name, std::size_t maxBytes);
/// All or nothing: whenever the program dies, the file is the old one or the new one. Content that `Read` would not
/// take is refused, by a throw.
void Write(const std::string& name, const std::string& content);
/// All or nothing: whenever the program dies, the file has all of it or none. Returns its size with the addition.
std::size_t Append(const std::string& name, const std::string& content);
/// A missing file is no error.
void Delete(const std::string& name);
/// How many changes this process has made to the disk so far.
long ChangeCount();

/// From now on changes are kept in memory, where reads see them, until `ReleaseWrites`. So a start that is refused
/// halfway leaves the folder as it found it.
void HoldWrites();
bool AreWritesHeld();
/// Makes the held changes, in the order of each file's latest change. What the disk does not take stays kept.
void ReleaseWrites();
/// Changes kept in memory, held or not taken by the disk.
bool HasUnwrittenChanges();

/// Raised once when a change fails after all had reached the disk; again only after they all have since.
Event<const WriteFailure&>& OnWriteFailed();
/// The failure that began the present run of them, for one who comes to listen late; null when there is none.
const WriteFailure* Failing();

/// For tests of kills and faults: told of each change as soon as it is on disk, with the file's name and the change's
/// number.
using ChangeHook = void (*)(const std::string& name, long change);
void SetChangeHook(ChangeHook hook);
/// For tests of faults: asked before each change, with the file's name and the number the change would get. An error
/// that it returns fails the change as the disk would.
using FaultHook = std::error_code (*)(const std::string& name, long change);
void SetFaultHook(FaultHook hook);

} // namespace DataFiles
