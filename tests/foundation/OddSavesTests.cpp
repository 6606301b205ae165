// Saves that are well formed but could not have come from play.
#include <functional>
#include <regex>

#include <gmock/gmock.h>

#include "foundation/config/Configs.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/data/DataProvider.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/Json.h"
#include "tasks/controller/TasksController.h"
#include "tasks/model/PrisonersTask.h"
#include "tests/fixtures/GameTest.h"
#include "world/startup/GameInitializeController.h"

namespace {

// One damaged save: the pattern is replaced in the named file between a first start and a restart.
// The replacement is expanded by std::regex_replace, so $& repeats the matched text, which lets a
// row put an entry at the front of a list.
struct Oddity {
    const char* name;
    const char* file;
    /// Its first match in the file is replaced.
    const char* pattern;
    const char* replacement;
};

class OddSaveTest : public GameTest, public testing::WithParamInterface<Oddity> {};

TEST_P(OddSaveTest, IsRefusedByNameOrPlayedWith) {
    const Oddity& oddity = GetParam();
    StartGame();
    DataProvider& data = *Game().dataProvider;
    // These three calls give the patterns something to hit: prisoner 0 idle in Cells Room, the
    // rehabilitation data written out, and one unit in factory 0, which the OverfullMachine row
    // looks for as "Id":0,"Count":1.
    data.UpdateProgress("Cells Room", {{0, "Cells Room", "idle"}});
    data.SaveRehabilitationData();
    data.AddResourcesToFactory(0, 1);
    // Parsing and dumping brings the text into the form the patterns are written for, without
    // spaces around colons and brackets, however the file was laid out.
    const std::string whole = Json::Parse(DataFiles::Read(oddity.file)).Dump();
    const std::string odd = std::regex_replace(whole, std::regex(oddity.pattern), oddity.replacement,
                                               std::regex_constants::format_first_only);
    // A pattern that matches nothing would leave an ordinary save, and the test would pass without
    // trying anything.
    ASSERT_NE(odd, whole);
    DataFiles::Write(oddity.file, odd);

    // Both endings pass. If the restart succeeds, three seconds of play must log no errors. A
    // failed EXPECT is recorded rather than thrown by default, so it isn't mistaken for a refusal.
    try {
        RestartGame();
        RunSeconds(3);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    } catch (const std::exception& refusal) {
        EXPECT_NE(std::string(refusal.what()).find(oddity.file), std::string::npos) << refusal.what();
        // A refused save must still be on disk exactly as it was written, neither reset nor
        // overwritten by the failed start.
        EXPECT_EQ(WholeFile::Read(DataFiles::PathOf(oddity.file)), odd);
    }
}

// The mint entry has no trailing comma, so its list must be empty for the result to stay valid
// JSON; the moat entry has one, so its list must already hold something. UnknownLectureRoom
// matches from the tail of a key, which leaves the front of that key in place.
const Oddity Oddities[] = {
    {"PrisonerWithoutCell", "GameData.json", R"("FirstPrisonerID":\d+)", R"("FirstPrisonerID":-1)"},
    {"CellWithStranger", "GameData.json", R"("FirstPrisonerID":\d+)", R"("FirstPrisonerID":99)"},
    {"NewcomerInCell", "GameData.json", R"("IsAccepted":true)", R"("IsAccepted":false)"},
    {"UnknownName", "GameData.json", "PrisonerNames", "Nobody"},
    {"UnknownStatue", "GameData.json", R"("currentStatueName":"[^"]*")", R"("currentStatueName":"moose")"},
    {"UnknownIncome", "GameData.json", R"("builtIncomeObjectsData":\[)", R"($&{"ObjectId":"mint"})"},
    {"UnknownBuilding", "GameData.json", R"("builtBuildingsData":\[)", R"($&{"id":"moat"},)"},
    {"UnknownSuit", "SuitsData.json", "BodyPrison", "BodyArmour"},
    {"SuitInWrongSlot", "SuitsData.json", "HatsNone", "BodyPrison"},
    {"UnknownRoom", "PrisonDayProgressData.json", R"("RoomId":"[^"]*")", R"("RoomId":"Attic")"},
    {"UnknownBehaviour", "PrisonDayProgressData.json", "idle", "tunnelling"},
    {"UnknownLectureRoom", "RehabilitationData.json", R"(Id":\[0\])", R"(Id":[5])"},
    {"OverfullMachine", "ResourcesData.json", R"("Id":0,"Count":1)", R"("Id":0,"Count":500)"},
};

INSTANTIATE_TEST_SUITE_P(, OddSaveTest, testing::ValuesIn(Oddities), [](const auto& info) { return info.param.name; });

using OddIdsTest = GameTest;

/// The save's file, put through a change of its JSON.
void Rewrite(const char* file, const std::function<void(Json&)>& change) {
    Json record = Json::Parse(DataFiles::Read(file));
    change(record);
    DataFiles::Write(file, record.DumpIndented());
}

TEST_F(OddIdsTest, ARehabilitationRoomThatIsNotThereIsRefusedByName) {
    StartGame();
    Game().dataProvider->SaveRehabilitationData();
    Rewrite("RehabilitationData.json", [](Json& record) {
        // Room 0 stays in the list beside 999, so the refusal has to pick out the id that is
        // wrong.
        record.Set("RehabilitationsObjectsId", Json::List({0, 999}));
    });
    EXPECT_THAT([this] { RestartGame(); },
                testing::ThrowsMessage<std::exception>(
                    testing::AllOf(testing::HasSubstr("RehabilitationData.json"), testing::HasSubstr("999"))));
}

// Every write keeps a prisoner's record and his bed together, and an income object is built from the shop's list.
TEST_F(OddIdsTest, PrisonersInNoCellAndUnknownIncomeObjectsAreDropped) {
    StartGame();
    const int prisoners = static_cast<int>(Game().dataProvider->GetPrisonersData().size());
    const int reward = Game().dataProvider->GetDayReward();
    Rewrite("GameData.json", [](Json& game) {
        Json strays = game.At("prisoners");
        Json stray = strays.Items().front();
        // The strays are a real prisoner's record under new ids: 500 is accepted and 501 is not,
        // so both states are tried. No cell is changed to hold either of them.
        for (int id : {500, 501}) {
            stray.Set("ID", id);
            stray.Set("IsAccepted", id == 500);
            strays.Append(stray);
        }
        game.Set("prisoners", strays);
        game.Set("nextPrisonerId", 502);
        // An income this large would show in the day reward if the unknown object were still
        // counted.
        game.Set("builtIncomeObjectsData",
                 Json::List({Json::Dictionary({{"ObjectId", "mint"}, {"IncomePerDay", 1'000'000'000}})}));
    });
    RestartGame();
    const DataProvider& data = *Game().dataProvider;
    EXPECT_EQ(static_cast<int>(data.GetPrisonersData().size()), prisoners);
    EXPECT_EQ(data.GetPrisonerData(500), nullptr);
    EXPECT_EQ(data.GetPrisonerData(501), nullptr);
    EXPECT_THAT(data.GetBuiltIncomeObjectsId(), testing::IsEmpty());
    EXPECT_EQ(data.GetDayReward(), reward);
}

/// Where the day's progress last saw everybody: in the cell block, or waiting at the registry.
class NobodyAdmittedTest : public GameTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

// Every prisoner marked as not yet admitted: the admission takes them all in, as it does newcomers.
TEST_P(NobodyAdmittedTest, TheAdmissionTakesEveryoneIn) {
    const auto [room, behaviour] = GetParam();
    StartGame();
    DataProvider& data = *Game().dataProvider;
    std::vector<PrisonerProgressData> progress;
    for (const auto& prisoner : data.GetPrisonersData()) progress.push_back({prisoner->id, room, behaviour});
    // The progress is stored first, and the rewrite below then changes nothing but the acceptance.
    // For Cells Room the two files now disagree: prisoners idle in the block who were not yet let
    // in.
    data.UpdateProgress(room, progress);
    Rewrite("GameData.json", [](Json& game) {
        Json prisoners = Json::List();
        for (Json prisoner : game.At("prisoners").Items()) {
            prisoner.Set("IsAccepted", false);
            prisoners.Append(prisoner);
        }
        game.Set("prisoners", prisoners);
    });
    RestartGame();
    RunSeconds(3);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    const auto& tasks = Game().TaskController().ActiveTasks();
    // The admission is recognised by the address of its config, not by its contents, so this works
    // as long as tasks refer to the very object that Configs hands out.
    const auto admission = std::ranges::find_if(
        tasks, [](const auto& task) { return &task->Config() == &Configs::Get<TasksConfig>().acceptTaskConfig; });
    ASSERT_NE(admission, tasks.end());
    EXPECT_EQ(dynamic_cast<const PrisonersTask&>(**admission).GetPrisoners().size(), progress.size());
}

// Names are cut to four characters, giving Cell and Regi, because GoogleTest doesn't allow the
// space in Cells Room.
INSTANTIATE_TEST_SUITE_P(, NobodyAdmittedTest,
                         testing::Values(std::pair{"Cells Room", "idle"}, std::pair{"Registry", "waitingForAccept"}),
                         [](const auto& info) { return std::string(info.param.first).substr(0, 4); });

} // namespace
