/*
 * Checks how configuration is read from JSON and what the configured game contains. The first
 * tests feed small faulty texts to FromJson and expect an error naming the file and the member at
 * fault. The later ones look at the real configuration through Configs, or build small
 * configurations by hand to pin down the rules of a lookup.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "characters/looks/PrisonerSkin.h"
#include "foundation/config/Configs.h"
#include "foundation/config/TasksConfig.h"
#include "foundation/config/minigames/RehabilitationGameConfig.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/prison/BuildingsConfig.h"
#include "foundation/config/prison/PrisonData.h"
#include "foundation/config/prison/PrisonRoomConfig.h"
#include "foundation/config/prisoners/ActionTaskData.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/config/views/ActivitySpritesConfig.h"
#include "foundation/config/views/PrisonerNeedsSpritesConfig.h"
#include "foundation/config/views/PrisonerViewSpritesConfig.h"
#include "foundation/config/views/ResourceViewConfig.h"
#include "needs/contracts/NeedsTypes.h"
#include "tests/support/EngineTest.h"

namespace {

using ConfigTest = EngineTest;

// Reads the text as an asset, the source for which the bounds on tuning apply, and passes only if
// the JsonError names both the file and the given member.
template <class Record>
void ExpectRefused(const char* json, const char* member) {
    EXPECT_THAT([&] { FromJson<Record>(Json::Parse(json), "Tuning.json", JsonSource::Asset); },
                testing::ThrowsMessage<JsonError>(
                    testing::AllOf(testing::HasSubstr("Tuning.json"), testing::HasSubstr(member))));
}

TEST_F(ConfigTest, AFaultIsReportedWithItsFileAndMember) {
    ExpectRefused<PrisonerConfig>(R"({"movingSpeed": "fast"})", "movingSpeed");
    ExpectRefused<PrisonerConfig>(R"({"movingSpeed": 2, "runningSpeed": 3})", "runningSpeed");
    // Only minLiftCount is written, yet the message must name maxLiftCount, the other end of the
    // range.
    ExpectRefused<PrisonerConfig>(R"({"movingSpeed": 2, "minLiftCount": 9})", "maxLiftCount");
    ExpectRefused<PrisonData>(R"({"startedBuildings": ["moat"]})", "startedBuildings");
    // A cell has two places, so three prisoners do not fit into the one cell the prison starts
    // with.
    ExpectRefused<PrisonData>(R"({"startedBuildings": ["cell_1"], "startPrisonersCount": 3})", "startPrisonersCount");
    // cell_1 is there from the start and may not be listed again among the buildings of a level.
    ExpectRefused<PrisonData>(
        R"({"startedBuildings": ["cell_1"], "startPrisonersCount": 1, "levelDatas": [{"buildings": ["cell_1"]}]})",
        "levelDatas");
    ExpectRefused<PrisonData>(R"({"startedBuildings": ["cell_1"], "startPrisonersCount": 0})", "startPrisonersCount");
    // Each kind of task has its own texts, and none would do for another.
    ExpectRefused<TasksConfig>(R"({})", "releaseFromCellsTaskConfig");
}

TEST_F(ConfigTest, ANumberBeyondWhatPlayCanUseIsRefused) {
    ExpectRefused<PrisonerConfig>(R"({"movingSpeed": 1e30})", "movingSpeed");
    // Two billion still fits a 32-bit int, so it is a bound on the value that refuses it and not
    // the type.
    ExpectRefused<PrisonerConfig>(R"({"movingSpeed": 2, "maxLiftCount": 2000000000})", "maxLiftCount");
    // A save is no asset: money may grow past any bound of the tuning.
    EXPECT_EQ(FromJson<std::int64_t>(Json(std::int64_t{2'000'000'000}), "Game.json"), 2'000'000'000);
}

TEST_F(ConfigTest, AnEnumerationWrittenAsANumberMustBeOneOfItsValues) {
    // Fills in the type of the first entry and lists the other four resources once each, so that
    // nothing but that type can be at fault. The doubled braces stand for single ones in the
    // formatted text.
    const auto looks = [](const char* plastic) {
        return fmt::format(R"({{"resourceViewData": [{{"type": {}}}, {{"type": "Chip"}}, {{"type": "Metal"}},
                               {{"type": "Wood"}}, {{"type": "Money"}}]}})",
                           plastic);
    };
    // The bare number 0 is accepted and means the same as the name Plastic.
    EXPECT_EQ(FromJson<ResourceViewConfig>(Json::Parse(looks("0")), "Tuning.json", JsonSource::Asset)
                  .GetData(ResourceType::Plastic)
                  ->type,
              ResourceType::Plastic);
    // There are five resources, numbered from 0 to 4, so -1 and 5 are the nearest values outside.
    for (const char* wrong : {"-1", "5", "2147483647"}) ExpectRefused<ResourceViewConfig>(looks(wrong).c_str(), "type");
}

TEST_F(ConfigTest, EveryResourceHasOneLook) {
    // The four faults are a missing list, an empty one, one without Plastic and one with Chip
    // twice. All are reported against the list as a whole.
    for (const char* looks : {R"({})", R"({"resourceViewData": []})",
                              R"({"resourceViewData": [{"type": "Chip"}, {"type": "Metal"}, {"type": "Wood"},
                                                       {"type": "Money"}]})",
                              R"({"resourceViewData": [{"type": "Plastic"}, {"type": "Chip"}, {"type": "Metal"},
                                                       {"type": "Wood"}, {"type": "Money"}, {"type": "Chip"}]})"}) {
        ExpectRefused<ResourceViewConfig>(looks, "resourceViewData");
    }
}

TEST_F(ConfigTest, TheCampaignGrowsFromThreeCellsToTenOverFiveLevels) {
    const auto& prison = Configs::Get<PrisonData>();
    const auto countCells = [](const std::vector<const BuildingConfig*>& buildings) {
        return std::ranges::count(buildings, BuildingsType::Cell, &BuildingConfig::type);
    };
    EXPECT_EQ(countCells(prison.startedBuildings), 3);
    EXPECT_EQ(countCells(prison.AllBuildings()), 10);
    EXPECT_EQ(prison.levelDatas.size(), 5u);
    // The matcher compares the two as collections with counts, so a building left out of the
    // campaign fails here, and so does one listed twice.
    EXPECT_THAT(prison.AllBuildings(), testing::UnorderedElementsAreArray(Configs::All<BuildingConfig>()));
}

TEST_F(ConfigTest, EveryNeedOfARoomHasAPicture) {
    for (const PrisonRoomConfig* room : Configs::All<PrisonRoomConfig>()) {
        for (NeedsTypes need : room->roomAvailableNeeds)
            EXPECT_TRUE(Configs::Get<PrisonerNeedsSpritesConfig>().GetSpriteForNeed(need)) << EnumName(need);
    }
    const auto& activities = Configs::Get<ActivitySpritesConfig>();
    EXPECT_TRUE(activities.GetSpriteForActionTaskType(ActionTaskType::Barbells));
    // A task without a picture throws, unlike a hair that is not found, which gives an empty
    // sprite in the test below.
    EXPECT_THROW(activities.GetSpriteForActionTaskType(ActionTaskType::Darts), std::out_of_range);
}

TEST_F(ConfigTest, AHairIsSoughtInEveryGroupOfItsStyle) {
    const Sprite first = Sprite::Circle(), second = Sprite::Glow();
    // Both groups are for Hair1 but hold different colours. A search that stopped at the first
    // group of the right style would miss HairColor2.
    const PrisonerViewSpritesConfig config{.hairSprites = {{{HairStyle::Hair1}, {{first, {HairColor::HairColor1}}}},
                                                           {{HairStyle::Hair1}, {{second, {HairColor::HairColor2}}}}}};
    EXPECT_EQ(config.GetHair(HairStyle::Hair1, HairColor::HairColor2), second);
    EXPECT_FALSE(config.GetHair(HairStyle::Hair2, HairColor::HairColor1));
}

TEST_F(ConfigTest, RewardsLieAtTheCeilingOfTheirShare) {
    // For a task of 10, 50 percent lies at 5. The 9 percent entry has no reward and gives no
    // point. 1 percent is 0.1 and is rounded up to 1, and 200 percent is held at 10. The points
    // keep the order of the entries and are not sorted by progress.
    const RehabilitationGameConfig config{.data = {{50, 50, 3, 3}, {9, 9, 0, 0}, {1, 1, 2, 2}, {200, 200, 1, 1}}};
    std::vector<std::pair<int, int>> points;
    for (const RewardPoint& point : config.GetTaskReward(10)) points.emplace_back(point.absProgress, point.reward);
    EXPECT_THAT(points, testing::ElementsAre(std::pair(5, 3), std::pair(1, 2), std::pair(10, 1)));
}

TEST_F(ConfigTest, BuildingsAreNumberedOverBothLists) {
    // The four are equal in content, so c can be told from a only by which object it is.
    const BuildingConfig a, b, c, stranger;
    const BuildingsConfig config{{&a, &b}, {&c}};
    EXPECT_EQ(config.GetConfigIndex(a), 0);
    // The second list is numbered on from the first: two buildings come before c, which gives 2.
    EXPECT_EQ(config.GetConfigIndex(c), 2);
    EXPECT_EQ(config.GetConfigIndex(stranger), 1);
}

} // namespace
