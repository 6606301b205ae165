/*
 * Checks how data reaches the disk and comes back: JSON records, whole-file writes, held writes,
 * stored keys and localised text. DataFiles answers reads from changes that are not yet on disk,
 * so tests compare it with WholeFile, which reads the file itself. Faults are provoked with hooks,
 * a file size limit, a killed process, and links or folders put in the way. Hooks, the size limit
 * and the signal handler belong to the whole process, so each must be put back after use.
 * RestartEngine stands for leaving and starting the program, and loses what was not flushed or
 * released.
 */
#include <csignal>
#include <ctime>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/sdk/LocalAnalytics.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/StoredKeys.h"
#include "platform/text/LocalizedString.h"
#include "tests/support/EngineTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Storage = EngineTest;

// Gold is 5 and not 1, so a record written with the position in the list instead of the value
// would show.
NAMED_ENUM(Metal, Tin, Gold = 5);

struct Coin {
    Metal metal = Metal::Tin;
    float weight = 0.1f;
    std::vector<int> years;

    // One list serves reading and writing, so its order is the order in the file. Check names the
    // member that its error message points at.
    void Members(JsonMembers& member) {
        member("Weight", weight);
        member("Metal", metal);
        member("Years", years);
        member.Check("Weight", weight > 0, "must be positive");
    }
};

TEST_F(Storage, ARecordIsWrittenWholeInDeclaredOrderAndMissingMembersKeepTheirDefaults) {
    const auto coin = FromJson<Coin>(Json::Parse(R"({"Metal": "Gold", "Later": 1})"), "Coin.json");
    // The name "Gold" is accepted when read, but the number 5 is written. The unknown member
    // "Later" is passed over here, whereas reading with JsonSource::Asset refuses one.
    EXPECT_EQ(ToJson(coin).DumpIndented(), "{\n    \"Weight\": 0.1,\n    \"Metal\": 5,\n    \"Years\": []\n}");
}

TEST_F(Storage, ABadFileIsRefusedByNameAndMember) {
    // Each text is paired with a part of the message it must cause, including the path to the
    // member, such as [0].Years[1]. The year 99999999999 does not fit an int. The 100 brackets
    // near the end stand inside a string, after an escaped quote, so they must not count as
    // nesting.
    const std::pair<std::string, const char*> cases[] = {
        {R"([{"Years": [1, "2"]}])", "Coins.json: [0].Years[1]: expected a whole number"},
        {R"([{"Years": [99999999999]}])", "[0].Years[0]: 99999999999 is beyond what play can use"},
        {R"([{"Metal": "Wood"}])", "\"Wood\" is not one of its values"},
        {R"([{"Weight": 0}])", "[0].Weight: must be positive"},
        {R"([{"Wieght": 1}])", "[0].Wieght: unknown member"},
        {R"([null])", "expected a record"},
        {R"([{"Weight": 1)", "Coins.json: parse error"},
        {"", "Coins.json: parse error"},
        {std::string(500, '[') + std::string(500, ']'), "nested too deeply"},
        {R"({"a": )" + std::string(60'000, '[') + std::string(60'000, ']') + R"(, "b": 1})", "nested too deeply"},
        {R"([{"Metal": "\")" + std::string(100, '[') + R"("}])", "is not one of its values"},
        {R"([{"We\u0000ight": 1}])", R"([0].We\x00ight: unknown member)"},
    };
    for (const auto& [text, message] : cases) {
        const auto read = [&text = text] {
            FromJson<std::vector<Coin>>(ParseJsonFile(text, "Coins.json"), "Coins.json", JsonSource::Asset);
        };
        EXPECT_THAT(read, ThrowsMessage<JsonError>(HasSubstr(message)));
    }
}

// A record of very many members, such as a key store padded by hand, is read and written in a time that grows with its
// size, not with its square, and a repeated member still keeps its first place and its last value. The time is the
// processor's, and only compared between two sizes, so a busy machine does not change the outcome.
TEST_F(Storage, ARecordOfVeryManyMembersIsReadAndWrittenQuickly) {
    const auto recordOf = [](int members) {
        // The member "a" comes twice around "b", so the result must hold "a" first with the value
        // 3, and two members besides the numbered ones.
        std::string text = R"({"a": 1, "b": [2], "a": 3)";
        for (int i = 0; i < members; ++i) text += fmt::format(R"(, "k{}": {})", i, i);
        return text + "}";
    };
    const auto secondsToReadAndWrite = [](const std::string& text, Json& read) {
        const std::clock_t start = std::clock();
        read = Json::Parse(text);
        // Reading the dumped text again must give an equal value, so both directions are timed and
        // compared.
        EXPECT_EQ(Json::Parse(read.Dump()), read);
        return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    };
    Json small, read;
    const double smallSeconds = secondsToReadAndWrite(recordOf(75'000), small);
    const double seconds = secondsToReadAndWrite(recordOf(300'000), read);
    // Four times the members: about four times the time, where the square would take sixteen.
    EXPECT_LT(seconds, 10 * std::max(smallSeconds, 0.01)) << smallSeconds << " s, then " << seconds << " s";
    // 300,000 numbered members plus "a" and "b", with the repeated "a" counted once.
    ASSERT_EQ(read.Members().size(), 300'002u);
    EXPECT_EQ(read.Members()[0].name, "a");
    EXPECT_EQ(read.At("a"), Json(3));
    EXPECT_EQ(read.Members()[1].value, Json::List({2}));
    EXPECT_EQ(read.Members().back().value, Json(299'999));
    EXPECT_EQ(Json::Dictionary({{"a", 1}, {"b", 2}, {"a", 3}}).Dump(), R"({"a":3,"b":2})");
}

TEST_F(Storage, AWriterKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    // The texts differ in length as well as in letter, so a cut or mixed file equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    DataFiles::Write("Save", versions[0]);
    for (int attempt = 0; attempt < 30; ++attempt) {
        const pid_t writer = fork();
        // Only the child has writer == 0, so it writes until it is killed, while the parent skips
        // the loop.
        for (int i = 0; writer == 0; ++i) DataFiles::Write("Save", versions[i % 2]);
        // The delay grows from 0 to 8.7 ms over the 30 attempts, so that the kill falls at
        // different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(300 * attempt));
        kill(writer, SIGKILL);
        // Waits until the writer is really gone, so that nothing changes the file during the read
        // below, and leaves no zombie process.
        waitpid(writer, nullptr, 0);
        const std::string found = DataFiles::Read("Save");
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << "found " << found.size() << " bytes";
    }
}

/// The failures a test has seen, and the file whose changes the disk refuses.
struct FailureWatch : Object {
    FailureWatch() { DataFiles::OnWriteFailed() += {this, &FailureWatch::OnFailed}; }
    ~FailureWatch() override {
        DataFiles::OnWriteFailed() -= {this, &FailureWatch::OnFailed};
        // The hook is global and would otherwise go on refusing changes in later tests.
        DataFiles::SetFaultHook(nullptr);
    }
    void OnFailed(const DataFiles::WriteFailure& failure) { seen.push_back(failure.name + ": " + failure.reason); }

    static void Refuse(const char* name) {
        refused = name;
        DataFiles::SetFaultHook([](const std::string& file, long) {
            // The hook captures nothing and reads the static name instead. An empty error code
            // lets the change go ahead.
            return file == refused ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
        });
    }

    static inline std::string refused;
    std::vector<std::string> seen;
};

TEST_F(Storage, AWriteThatRunsOutOfRoomIsKeptToldOnceAndMadeWithALaterChange) {
    const FailureWatch watch;
    DataFiles::Write("Save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again.
    const rlimit tight{100, usual.rlim_max};
    // SIGXFSZ would end the process by default. Ignored, the write fails with EFBIG, the "File too
    // large" expected below.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    DataFiles::Write("Save", std::string(1000, 'x'));
    // A second failure in the same run: it replaces the kept text but is not told again. The odd
    // length shows which of the two was kept.
    DataFiles::Write("Save", std::string(1001, 'x'));
    EXPECT_EQ(DataFiles::Read("Save"), std::string(1001, 'x'));
    // The limit holds for every file the process writes, so it is lifted as soon as the failing
    // writes are done.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(watch.seen, std::vector<std::string>{"Save: File too large"});
    // The refused text never touched the file, and the temporary one beside it is gone.
    EXPECT_EQ(WholeFile::Read(DataFiles::PathOf("Save")), "old");
    EXPECT_FALSE(DataFiles::Exists("Save.new"));
    EXPECT_TRUE(DataFiles::HasUnwrittenChanges());

    // A change to another file is enough to make the kept one, now that there is room.
    DataFiles::Write("Other", "any");
    EXPECT_FALSE(DataFiles::HasUnwrittenChanges());
    EXPECT_EQ(WholeFile::Read(DataFiles::PathOf("Save")), std::string(1001, 'x'));
    TakeErrors();
}

// One file that the disk refuses holds back no other, and a new run of failures is told again.
TEST_F(Storage, OnlyTheChangesThatTheDiskRefusedAreKept) {
    FailureWatch watch;
    DataFiles::Write("First", "old");
    DataFiles::HoldWrites();
    DataFiles::Write("First", "new");
    DataFiles::Write("Second", "new");
    DataFiles::Append("Lines", "one\n");
    // Set while the changes are held, so the refusal strikes when they are released. "Second" and
    // "Lines" come after "First" and must still be written.
    FailureWatch::Refuse("First");
    DataFiles::ReleaseWrites();
    EXPECT_EQ(WholeFile::Read(DataFiles::PathOf("Second")), "new");
    EXPECT_EQ(WholeFile::Read(DataFiles::PathOf("Lines")), "one\n");
    EXPECT_EQ(WholeFile::Read(DataFiles::PathOf("First")), "old");
    EXPECT_EQ(DataFiles::Read("First"), "new");
    // This tries "First" again and fails again, but the run of failures has been told already, so
    // the list still has one entry.
    DataFiles::Append("Lines", "two\n");
    EXPECT_EQ(watch.seen, std::vector<std::string>{"First: No space left on device"});

    DataFiles::SetFaultHook(nullptr);
    // With the hook gone, this change also carries the kept "First" to the disk, which ends the
    // run of failures.
    DataFiles::Delete("Second");
    EXPECT_EQ(WholeFile::Read(DataFiles::PathOf("First")), "new");
    EXPECT_FALSE(DataFiles::Exists("Second"));
    FailureWatch::Refuse("Lines");
    // The result is the size of the whole file with the new line, 4 + 4 + 6 = 14, even though the
    // disk refused the append.
    EXPECT_EQ(DataFiles::Append("Lines", "three\n"), 14u);
    EXPECT_EQ(DataFiles::Read("Lines"), "one\ntwo\nthree\n");
    // The earlier run had ended, so this failure is the second one told.
    EXPECT_EQ(watch.seen.size(), 2u);
    TakeErrors();
}

TEST_F(Storage, WritesStopWhenTheFolderAtThePathIsNoLongerTheLockedOne) {
    const FailureWatch watch;
    DataFiles::Write("Save", "old");
    const std::filesystem::path moved = DataFolder().string() + "-moved";
    std::filesystem::rename(DataFolder(), moved);
    // A new folder takes the old path, so going by the path alone would write into the wrong one.
    std::filesystem::create_directory(DataFolder());
    DataFiles::Write("Save", "new");
    // The change is made in neither folder: the new one stays empty and the moved one keeps the
    // old text.
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
    EXPECT_EQ(WholeFile::Read(moved / "Save"), "old");
    ASSERT_EQ(watch.seen.size(), 1u);
    EXPECT_THAT(watch.seen[0], HasSubstr("moved or replaced"));
    std::filesystem::remove_all(DataFolder());
    // The new folder must be removed first, since a rename onto a folder that is not empty fails.
    std::filesystem::rename(moved, DataFolder());
    TakeErrors();
}

// The folder is checked before each change, and may be moved before the change is made: the change still goes to the
// folder that this game holds, and none to the one that took its place.
TEST_F(Storage, AFolderMovedBetweenItsCheckAndTheWriteKeepsTheWrite) {
    const FailureWatch watch;
    DataFiles::Write("Save", "old");
    // Static, because the hook below captures nothing.
    static std::filesystem::path path, moved;
    path = DataFolder();
    moved = path.string() + "-moved";
    // Asked after the check and before the change is made.
    DataFiles::SetFaultHook([](const std::string&, long) {
        // Takes itself out first, so the folder is swapped only once.
        DataFiles::SetFaultHook(nullptr);
        std::filesystem::rename(path, moved);
        std::filesystem::create_directory(path);
        return std::error_code();
    });
    DataFiles::Write("Save", "new");
    EXPECT_TRUE(std::filesystem::is_empty(path));
    EXPECT_EQ(WholeFile::Read(moved / "Save"), "new");
    EXPECT_TRUE(watch.seen.empty());

    // The next check finds another folder at the path, so neither this write nor the delete is
    // made. Both belong to one run of failures, hence one entry in the list.
    DataFiles::Write("Save", "newer");
    DataFiles::Delete("Save");
    EXPECT_TRUE(std::filesystem::is_empty(path));
    EXPECT_EQ(WholeFile::Read(moved / "Save"), "new");
    EXPECT_EQ(watch.seen.size(), 1u);
    std::filesystem::remove_all(path);
    std::filesystem::rename(moved, path);
    TakeErrors();
}

// A renamed or removed file stays so after a power loss only once the folder itself is flushed, after the change.
TEST_F(Storage, TheFolderIsFlushedAfterEachRenameAndRemoval) {
    static std::vector<std::string> flushes;
    static std::filesystem::path folder;
    flushes.clear();
    folder = DataFolder();
    // What the folder held when each flush was made.
    WholeFile::SetFlushHook([](const std::filesystem::path& flushed) {
        // A flushed file is noted by name, a flushed folder with its files and their text, which
        // shows whether the rename or removal came first.
        if (flushed != folder) return flushes.push_back(flushed.filename().string());
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path().filename().string() + "=" + WholeFile::Read(entry.path()));
        // A directory is listed in no fixed order.
        std::ranges::sort(files);
        flushes.push_back(fmt::format("folder [{}]", fmt::join(files, " ")));
    });
    DataFiles::Write("Save", "old");
    DataFiles::Write("Save", "new");
    DataFiles::Delete("Save");
    // Nothing is left to remove, so no further flush is expected.
    DataFiles::Delete("Save");
    WholeFile::SetFlushHook(nullptr);
    // For each write the temporary file is flushed before the rename, and the folder after it,
    // when "Save" already holds the new text.
    EXPECT_THAT(flushes,
                testing::ElementsAre("Save.new", "folder [Save=old]", "Save.new", "folder [Save=new]", "folder []"));
}

TEST_F(Storage, HeldWritesAreSeenByReadsButReachTheDiskOnlyWhenReleased) {
    // Reads the folder directly, because DataFiles would answer with the held changes.
    const auto onDisk = [this] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
            files[entry.path().filename()] = WholeFile::Read(entry.path());
        }
        return files;
    };
    using Files = std::map<std::string, std::string>;
    DataFiles::Write("Kept", "old");
    DataFiles::Write("Dropped", "old");

    DataFiles::HoldWrites();
    DataFiles::Write("Kept", "new");
    DataFiles::Write("Added", "first");
    DataFiles::Delete("Dropped");
    DataFiles::Write("Added", "second");
    // Analytics writes its events through DataFiles too, so its file is held with the others.
    Engine::Get<Sdk::LocalAnalytics>().ActivateApp();
    const long changes = DataFiles::ChangeCount();
    EXPECT_EQ(DataFiles::Read("Kept"), "new");
    EXPECT_EQ(DataFiles::Read("Added"), "second");
    EXPECT_FALSE(DataFiles::Exists("Dropped"));
    EXPECT_THROW(DataFiles::Read("Dropped"), StorageError);
    EXPECT_EQ(onDisk(), (Files{{"Dropped", "old"}, {"Kept", "old"}}));

    DataFiles::ReleaseWrites();
    EXPECT_FALSE(DataFiles::AreWritesHeld());
    // Each file once, with its latest change.
    EXPECT_EQ(DataFiles::ChangeCount() - changes, 4);
    const Files released = onDisk();
    EXPECT_EQ(released.size(), 3);
    EXPECT_EQ(released.at("Kept"), "new");
    EXPECT_EQ(released.at("Added"), "second");
    EXPECT_THAT(released.at(Sdk::LocalAnalytics::FileName), HasSubstr("activate_app"));
}

TEST_F(Storage, WritesHeldByAStartThatWasRefusedAreForgotten) {
    DataFiles::HoldWrites();
    DataFiles::Write("Save", "new");
    StoredKeys::SetInt("Count", 3);
    // Flushing the keys only adds to the held writes, so it does not save them from the restart.
    StoredKeys::Flush();
    RestartEngine();

    EXPECT_FALSE(DataFiles::AreWritesHeld());
    EXPECT_FALSE(DataFiles::Exists("Save"));
    EXPECT_FALSE(StoredKeys::Has("Count"));
}

TEST_F(Storage, AWriteNeverGoesThroughALinkInPlaceOfItsTemporaryFile) {
    DataFiles::Write("Other", "kept");
    // The link stands where the temporary file goes. A write that followed it would overwrite
    // "Other".
    std::filesystem::create_symlink(DataFiles::PathOf("Other"), DataFiles::PathOf("Save.new"));
    DataFiles::Write("Save", "new");
    EXPECT_EQ(DataFiles::Read("Other"), "kept");
    EXPECT_EQ(DataFiles::Read("Save"), "new");
    EXPECT_FALSE(DataFiles::Exists("Save.new"));
}

TEST_F(Storage, AFolderInPlaceOfTheTemporaryFileIsNamedAndTheFileKept) {
    const FailureWatch watch;
    DataFiles::Write("Save", "old");
    // A folder of that name cannot be opened as a file, so the write fails before "Save" is
    // touched.
    std::filesystem::create_directory(DataFiles::PathOf("Save.new"));
    DataFiles::Write("Save", "new");
    EXPECT_EQ(watch.seen, std::vector<std::string>{"Save: Is a directory"});
    // The handler was told, and nothing is in the log.
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_EQ(WholeFile::Read(DataFiles::PathOf("Save")), "old");
}

TEST_F(Storage, ALinkThatPointsNowhereIsThereButCannotBeRead) {
    std::filesystem::create_symlink(DataFolder() / "elsewhere" / "Save", DataFiles::PathOf("Save"));
    // The link itself counts as existing. Taken for a missing file, it could pass for a first
    // start, so the read throws and names the path.
    EXPECT_TRUE(DataFiles::Exists("Save"));
    EXPECT_THAT([] { DataFiles::Read("Save"); },
                ThrowsMessage<StorageError>(HasSubstr(DataFiles::PathOf("Save").string())));
}

TEST_F(Storage, OnlyARegularFileOfBoundedSizeIsRead) {
    // Opening a pipe for reading normally blocks until someone writes, and /dev/zero never ends,
    // so reading either one plainly would hang the program.
    ASSERT_EQ(mkfifo(DataFiles::PathOf("Pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", DataFiles::PathOf("Zeros"));
    // Written through WholeFile, because DataFiles refuses a text one byte over the limit.
    WholeFile::Replace(DataFiles::PathOf("Large"), std::string(DataFiles::MaxFileBytes + 1, 'x'));
    for (const char* name : {"Pipe", "Zeros", "Large"}) {
        EXPECT_THAT([name] { DataFiles::Read(name); },
                    ThrowsMessage<StorageError>(HasSubstr(DataFiles::PathOf(name).string())));
    }
    DataFiles::Write("Fits", std::string(DataFiles::MaxFileBytes, 'x'));
    std::filesystem::create_symlink(DataFiles::PathOf("Fits"), DataFiles::PathOf("Link"));
    // Exactly the limit is still accepted, and so is a link when it leads to a regular file.
    EXPECT_EQ(DataFiles::Read("Link").size(), DataFiles::MaxFileBytes);
}

// Such as a key store padded by hand to just below the limit, which grows when it is written indented.
TEST_F(Storage, AFileIsNeverWrittenLargerThanItsNextReadWouldTake) {
    DataFiles::Write("Save", "old");
    const std::string large(DataFiles::MaxFileBytes + 1, 'x');
    for (const bool isHeld : {false, true}) {
        // The size is checked in the call to Write even while writes are held. The release below
        // therefore finds nothing too large, and the old text stays.
        if (isHeld) DataFiles::HoldWrites();
        EXPECT_THAT([&] { DataFiles::Write("Save", large); },
                    ThrowsMessage<StorageError>(HasSubstr(DataFiles::PathOf("Save").string())));
        EXPECT_EQ(DataFiles::Read("Save"), "old");
    }
    DataFiles::ReleaseWrites();
    EXPECT_EQ(DataFiles::Read("Save"), "old");
}

TEST_F(Storage, StoredKeysOutlastTheProgramOnceFlushed) {
    StoredKeys::SetInt("Count", 3);
    // 0.07 has no exact binary form, so the stored text needs enough digits to give back the same
    // float.
    StoredKeys::SetFloat("Volume", 0.07f);
    StoredKeys::SetString("Name", "Zoë");
    StoredKeys::Flush();
    StoredKeys::SetInt("Unflushed", 1);
    RestartEngine();

    EXPECT_EQ(StoredKeys::GetInt("Count"), 3);
    EXPECT_EQ(StoredKeys::GetFloat("Volume"), 0.07f);
    EXPECT_EQ(StoredKeys::GetString("Name"), "Zoë");
    // The default of 7 comes back because this key was set after the last flush.
    EXPECT_EQ(StoredKeys::GetInt("Unflushed", 7), 7);
    EXPECT_FALSE(StoredKeys::Has("Unflushed"));
}

TEST_F(Storage, ADamagedKeyStoreIsNeverTakenForAnEmptyOne) {
    // An empty file, a cut one, a list, a null and a string in place of a number. Each must throw
    // when a key is read, because falling back to defaults would let the next flush overwrite what
    // could be saved.
    for (const char* damaged : {"", "{\"Tutorial\": 1", "[]", "{\"Tutorial\": null}", "{\"Tutorial\": \"1\"}"}) {
        DataFiles::Write("Keys.json", damaged);
        RestartEngine();
        EXPECT_THAT([] { StoredKeys::GetInt("Tutorial"); }, ThrowsMessage<JsonError>(HasSubstr("Keys.json")))
            << damaged;
    }
}

TEST_F(Storage, ALocalisedStringKeepsItsArgumentsThroughJson) {
    const LocalizedString text = LocalizedString::Literal("{1}: {0} {2}").With(LocalizedString("Adverts", "finish"), 3);
    const auto read = FromJson<LocalizedString>(Json::Parse(ToJson(text).Dump()), "Text");
    EXPECT_EQ(read, text);
    // {0} is the nested entry, resolved to "Continue", and {1} is the 3. No third argument was
    // given, so {2} stays as written.
    EXPECT_EQ(read.Resolve(), "3: Continue {2}");

    // Merely naming an entry that does not exist logs an error, without any call to Resolve.
    LocalizedString("Adverts", "no such entry");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("no such entry")));
}

} // namespace
