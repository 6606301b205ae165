/*
 * Tests how progress is kept in JSON files, from a new game through changes and restarts to
 * damaged or outdated files. The fixture owns a small configuration, Start and StartArmory spawn a
 * provider that reads the data folder on Init, and the tests compare what the provider answers
 * with what the files hold. RestartEngine, or a second start, shows whether saved data can be read
 * back. Other tests count writes, to make sure that a change made of several operations reaches
 * the disk at once.
 */
#include <gmock/gmock.h>

#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/data/ArmoryDataProvider.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/GameDataController.h"
#include "foundation/data/SaveFiles.h"
#include "tests/support/EngineTest.h"
#include "world/quests/QuestData.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class DataProviderTest : public EngineTest {
protected:
    // A prison with one starting cell, a first level of cellB and court, and a second level of
    // chapel alone. Ten rehabilitation points make a ticket. The level table holds pairs of tokens
    // needed and money given.
    DataProviderTest() {
        prison.startedBuildings = {&cellA};
        prison.levelDatas = {{{&cellB, &court}}, {{&chapel}}};
        prison.rehabPointsToTicket = 10;
        levels.levelConfigs = {{100, 1}, {100, 2}, {50, 3}};
        for (const char* id : {"W1", "W2", "W3", "W4"}) armory.weapons.push_back({.id = id});
    }

    // The provider gets pointers into the fixture, so the configuration has to outlive it. They
    // must be set before Init, which reads the files against them. Calling this after a restart
    // loads whatever was saved before.
    DataProvider& Start() {
        auto& data = Spawn<DataProvider>();
        data.prisonData = &prison;
        data.playerLevelConfig = &levels;
        for (const IncomeObjectConfig& object : incomeObjects) data.incomeObjectConfig.push_back(&object);
        data.Init();
        return data;
    }

    // The armory has its own provider and file, so tests start it apart from the rest of the data.
    ArmoryDataProvider& StartArmory() {
        auto& data = Spawn<ArmoryDataProvider>();
        data.armoryConfig = &armory;
        data.Init();
        return data;
    }

    // Takes the next free id and stores a prisoner under it. The name is given as a table and a
    // key, which resolve to a text such as Gus.
    static int AddPrisoner(DataProvider& data) {
        const int id = data.NextPrisonerID();
        data.AddPrisonerData(Make<GameDatas::PrisonerData>(GameDatas::PrisonerData{id, {"PrisonerNames", "gus"}}));
        return id;
    }

    static Json Saved(const char* file) { return Json::Parse(DataFiles::Read(file)); }
    static void ExpectSaved(const char* file, const char* json) {
        // Both sides are parsed and dumped by the same code, so line breaks and spaces in the
        // expected text do not matter.
        EXPECT_EQ(Saved(file).Dump(), Json::Parse(json).Dump());
    }

    const BuildingConfig cellA{.id = "a", .type = BuildingsType::Cell};
    const BuildingConfig cellB{.id = "b", .price = 30, .type = BuildingsType::Cell};
    const BuildingConfig court{.id = "court", .price = 50};
    const BuildingConfig chapel{.id = "chapel", .price = 10};
    const IncomeObjectConfig incomeObjects[5] = {
        {.id = "arcade", .incomePerDay = 20}, {.id = "x"}, {.id = "y"}, {.id = "z"}, {.id = "w"}};
    PrisonData prison;
    PlayerLevelConfig levels;
    ArmoryConfig armory;
};

TEST_F(DataProviderTest, ANewGameWritesOnlyItsStartingBuildings) {
    DataProvider& data = Start();

    ExpectSaved("GameData.json", R"({"prisoners": [],
        "cells": [{"CellId": "a", "FirstPrisonerID": -1, "SecondPrisonerID": -1}], "builtBuildingsData": [{"id": "a"}],
        "builtIncomeObjectsData": [], "purchasedStatues": [], "money": 0, "nextPrisonerId": 0, "levelNumber": 0,
        "currentTokens": 0, "prisonLevel": 0, "prisonersReleased": 0, "currentDay": 1, "currentStatueName": ""})");
    // Nothing but GameData.json is written at the start. The room and the rehabilitation object
    // below are defaults answered without a file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder()), {}), 1);
    EXPECT_EQ(data.GetPlayerRoomId(), "Cells Room");
    EXPECT_EQ(data.GetCurrentRehabilitationObjectId(), 0);
}

TEST_F(DataProviderTest, EveryFileKeepsItsFormatAndReadsBackTheSame) {
    DataProvider& data = Start();
    const int id = AddPrisoner(data);
    data.UpdateCellData(Make<CellData>(CellData{"a", id}));
    data.OnPrisonerAccepted(id);
    // Called for its effect: the suit given out here is the one expected in SuitsData.json.
    data.GetPrisonerSuit(id);
    data.BuiltIncomeObject({.id = "arcade", .incomePerDay = 20});
    data.UpdateProgress("Yard", {{id, "Kitchen", "idle"}});
    data.AddRehabilitationPrisoners({id});
    // At ten points a ticket, 13 points become one ticket and 3 points, as the file shows below.
    data.IncreaseRehabilitationPoints(13);
    // Quest 5 is added twice but listed once. Of the two completed next, 4 moves to the completed
    // list, while 9 was not active and leaves no trace.
    for (int quest : {4, 5, 5}) data.AddQuestToActive({.id = quest});
    for (int quest : {4, 9}) data.SetActiveQuestCompleted({.id = quest});
    data.AddResource(FactoryType::Plastic, 2);
    data.AddResourcesToFactory(7, 5);
    // Factory 7 holds 5, so taking 6 is refused outright instead of emptying it. Taking 1
    // afterwards leaves the 4 expected in the file.
    data.RemoveResourceFromFactory(7, 6);
    data.RemoveResourceFromFactory(7, 1);

    RestartEngine();
    DataProvider& again = Start();
    // The old files are deleted after loading, so what is compared below was both read and written
    // by the second provider.
    GameDataController::DeleteGameDataFile();
    again.SaveData();
    again.SaveDayProgress();
    again.SaveRehabilitationData();
    again.SaveQuestsData();
    again.SaveResourcesData();
    again.SaveSuits();

    Json prisoner = Saved("GameData.json").At("prisoners").Items().at(0);
    // The stored name is replaced by its resolved text, which leaves the form it is saved in out
    // of the comparison.
    prisoner.Set("Name", again.GetPrisonerData(id)->name.Resolve());
    EXPECT_EQ(prisoner, Json::Parse(R"({"ID": 0, "Name": "Gus", "IsAccepted": true, "Skin": {"BodyStyle": 0,
        "EyebrowsStyle": 0, "HairStyle": 0, "HeadStyle": 0, "NoseStyle": 0, "ShowHairTail": false, "SkinColor": 0,
        "HairColor": 0}, "Rehabilitation": 0})"));
    EXPECT_EQ(Saved("GameData.json").At("builtIncomeObjectsData"),
              Json::Parse(R"([{"ObjectId": "arcade", "IncomePerDay": 20}])"));
    ExpectSaved("PrisonDayProgressData.json", R"({"PlayerRoomId": "Yard",
        "PrisonersDayProgressData": [{"PrisonerId": 0, "RoomId": "Kitchen", "RegularBehaviorId": "idle"}]})");
    ExpectSaved("RehabilitationData.json", R"({"PrisonersIdForRehabilitation": [0], "RehabilitationsObjectsId": [0],
        "ResourceData": {"RehabilitationPoints": 3, "RehabilitationTickets": 1}})");
    ExpectSaved("QuestsData.json", R"({"ActiveQuestsData": [{"ID": 5, "Owner": 0}], "CompletedQuestsId": [4]})");
    ExpectSaved("ResourcesData.json", R"({"Resources": [{"FactoryType": 0, "Count": 0}, {"FactoryType": 1, "Count": 0},
        {"FactoryType": 3, "Count": 2}, {"FactoryType": 2, "Count": 0}], "FactoriesData": [{"Id": 7, "Count": 4}]})");
    ExpectSaved("SuitsData.json", R"({"SuitsData": [{"PrisonerId": 0, "PrisonerSuit": {"BodySuitType": "BodyPrison",
        "PantsSuitType": "PantsPrison", "ShoesSuitType": "ShoesGeneralDark", "GlassSuitType": "GlassesNone",
        "HatSuitType": "HatsNone"}}]})");
    EXPECT_EQ(again.GetDayReward(), 25);
}

TEST_F(DataProviderTest, ADamagedFileStopsTheStartIsNamedAndIsLeftAlone) {
    // Besides broken text and wrong types there are values that parse well but make no sense:
    // money above the 1,000,000,000 where counts stop, a prison level 2 where the fixture has only
    // 0 and 1, two prisoners with one id, and a cell that is no building of the prison.
    const std::pair<const char*, const char*> damaged[] = {
        {"GameData.json", ""},
        {"GameData.json", R"({"money": 1)"},
        {"GameData.json", "[]"},
        {"GameData.json", R"({"money": "lots"})"},
        {"GameData.json", R"({"money": 2147483647})"},
        {"GameData.json", R"({"levelNumber": -1})"},
        {"GameData.json", R"({"prisonLevel": 2})"},
        {"GameData.json", R"({"prisoners": [null]})"},
        {"GameData.json", R"({"prisoners": [{"ID": 0}, {"ID": 0}], "nextPrisonerId": 1})"},
        {"GameData.json", R"({"prisoners": [{"Skin": {"HairStyle": 8}}], "nextPrisonerId": 1})"},
        {"GameData.json", R"({"cells": [{"CellId": "nowhere"}]})"},
        {"PrisonDayProgressData.json", "text"},
        {"RehabilitationData.json", R"({"RehabilitationsObjectsId": []})"},
        {"QuestsData.json", R"({"CompletedQuestsId": 1})"},
        {"ResourcesData.json", R"({"Resources": []})"},
        {"SuitsData.json", R"({"SuitsData": [{"PrisonerId": 0}]})"},
        {"ArmoryData.json", "{"},
    };
    for (const auto& [file, content] : damaged) {
        SCOPED_TRACE(content);
        // Clears the file of the case before, so that the only fault in the folder is the current
        // one.
        GameDataController::DeleteGameDataFile();
        DataFiles::Write(file, content);
        const auto start = [this] {
            // The armory is started just for its own file; in the other cases it is DataProvider
            // that has to refuse.
            if (DataFiles::Exists("ArmoryData.json")) StartArmory();
            Start();
        };
        EXPECT_THAT(start, testing::ThrowsMessage<JsonError>(HasSubstr(file)));
        // The file must keep its damaged content, and the count below shows that no other file was
        // written before the start gave up.
        EXPECT_EQ(DataFiles::Read(file), content);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder()), {}), 1);
    }
}

TEST_F(DataProviderTest, AGameStoppedBetweenTwoWritesPlaysOn) {
    // The files disagree, as they may when the game stops between two writes. Cell a names a
    // prisoner 7 who does not exist, all buildings of the first level stand although no raised
    // level is stored, and prisoner 0 waits for rehabilitation without a record.
    DataFiles::Write("GameData.json", R"({"prisoners": [{"ID": 1}], "nextPrisonerId": 2, "cells": [
        {"CellId": "a", "FirstPrisonerID": 7, "SecondPrisonerID": 1}, {"CellId": "b"}],
        "builtBuildingsData": [{"id": "a"}, {"id": "b"}, {"id": "court"}]})");
    DataFiles::Write("RehabilitationData.json", R"({"PrisonersIdForRehabilitation": [0, 1]})");

    DataProvider& data = Start();

    // With cellB and court both built, the start makes up for the missing rise to level 1.
    EXPECT_EQ(data.GetPrisonLevel(), 1);
    // Two cells have four places. Prisoner 1 keeps one, and the place of the unknown prisoner 7
    // counts as free.
    EXPECT_EQ(data.GetFreeCellsSlotsCount(), 3);
    EXPECT_THAT(data.GetRehabilitationPrisonersId(5), ElementsAre(1));
}

TEST_F(DataProviderTest, BuildingPaysAndTheLastOfALevelRaisesIt) {
    DataProvider& data = Start();
    std::vector<int> previousSizes;
    int rises = 0;
    data.OnCurrentReadyToBuildUpdated += {this, [&](int size) { previousSizes.push_back(size); }};
    data.OnPrisonLevelUpdated += {this, [&] { ++rises; }};

    // There is no money yet, so a price of 30 is refused.
    EXPECT_FALSE(data.Build(cellB).isBuilt);
    data.IncreaseMoney(100);
    // Money alone offers nothing to build; the list is filled by UpdateReadyToBuild. Calling that
    // a second time must not add the buildings again.
    EXPECT_THAT(data.CurrentReadyToBuild(), IsEmpty());
    data.UpdateReadyToBuild(true);
    data.UpdateReadyToBuild(true);
    EXPECT_THAT(data.CurrentReadyToBuild(), ElementsAre(&cellB, &court));

    EXPECT_FALSE(data.Build(cellB).isLevelCompleted);
    // A building that already stands is refused without being paid again, so 100 - 30 leaves 70.
    EXPECT_FALSE(data.Build(cellB).isBuilt);
    EXPECT_EQ(data.GetMoneyCount(), 70);
    EXPECT_EQ(data.GetBuiltCellsData().size(), 2u);

    EXPECT_TRUE(data.Build(court).isLevelUpdatedToNext);
    // Chapel completes the last level. There is no further one to move to, so the stored level
    // stays at 1.
    const BuildingBuildResult last = data.Build(chapel);
    EXPECT_TRUE(last.isLevelCompleted);
    EXPECT_FALSE(last.isLevelUpdatedToNext);
    EXPECT_EQ(rises, 1);
    // Each number is the length of the list before a change: 0 when the two buildings are offered,
    // 2 when cellB is built, 1 when court is, 0 when the next level brings chapel, and 1 when
    // chapel is built. The repeated update reports nothing.
    EXPECT_THAT(previousSizes, ElementsAre(0, 2, 1, 0, 1));
    EXPECT_EQ(Saved("GameData.json").At("prisonLevel"), Json(1));
    EXPECT_EQ(Saved("GameData.json").At("money"), Json(10));
}

TEST_F(DataProviderTest, AChangeOfSeveralOperationsWritesEachFileOnce) {
    DataProvider& data = Start();
    data.IncreaseMoney(100);
    // Counts the file changes made while the given function runs.
    const auto writesOf = [&](auto change) {
        const long before = DataFiles::ChangeCount();
        change();
        return DataFiles::ChangeCount() - before;
    };

    EXPECT_EQ(writesOf([&] { data.Build(cellB); }), 1) << "a kill in between would keep the cell unpaid";
    EXPECT_EQ(writesOf([&] { data.Build(court); }), 1) << "the level rises in the same write";
    EXPECT_EQ(Saved("GameData.json").At("prisonLevel"), Json(1));
    EXPECT_EQ(Saved("GameData.json").At("money"), Json(20));

    data.AddRehabilitationObject(1);
    data.AddRehabilitationPrisoners({4, 5});
    EXPECT_EQ(writesOf([&] {
                  // Everything inside is gathered and written when the outermost call ends, once
                  // per file: rehabilitation and resources make the two writes expected.
                  data.InOneWrite([&] {
                      data.RemoveRehabilitationObject(0);
                      data.AddRehabilitationObject(0);
                      // The end of an inner call must not write yet. The next line proves it by
                      // finding the old list still in the file.
                      data.InOneWrite([&] { data.ReplaceRehabilitationPrisonersId({4}); });
                      EXPECT_EQ(Saved("RehabilitationData.json").At("RehabilitationsObjectsId").Dump(), "[0,1]");
                      data.AddResource(FactoryType::Wood, 1);
                  });
              }),
              2);
    // Removing 0 and adding it again moves it behind 1. In the same way, replacing prisoner 4 puts
    // it behind 5.
    EXPECT_EQ(Saved("RehabilitationData.json").At("RehabilitationsObjectsId").Dump(), "[1,0]");
    EXPECT_EQ(Saved("RehabilitationData.json").At("PrisonersIdForRehabilitation").Dump(), "[5,4]");

    // An exception passes through InOneWrite, but the ticket added before it is kept and saved:
    // there is no way back to the state before.
    const auto failing = [&] {
        data.InOneWrite([&] {
            data.IncreaseRehabilitationTickets(1);
            throw std::runtime_error("refused");
        });
    };
    EXPECT_THROW(failing(), std::runtime_error);
    EXPECT_EQ(Saved("RehabilitationData.json").At("ResourceData").At("RehabilitationTickets"), Json(1));
    // If the failed call still counted as open, this save would be held back and the count would
    // be 0.
    EXPECT_EQ(writesOf([&] { data.SaveData(); }), 1) << "nothing is left open";
}

TEST_F(DataProviderTest, TokensRaiseOneLevelAtMostAndWaitToBeSaved) {
    DataProvider& data = Start();
    std::vector<int> reached;
    data.OnPlayerLevelUpdated += {this, [&](int level) { reached.push_back(level); }};

    EXPECT_FALSE(data.ReceiveTokens(90).isLevelUpdated);
    // Together with the 90 from before this makes 250 tokens, enough for two levels at 100 each.
    // The level still rises just once, and 50 tokens remain.
    const RevieveTokensResult result = data.ReceiveTokens(160);
    EXPECT_EQ(result.tokensForPrevLevel, 100);
    EXPECT_EQ(result.levelData.currentTokens, 50);
    // The level shown is one more than the stored number, which is 1 by now and is also what the
    // event reports.
    EXPECT_EQ(result.levelData.level, 2);
    EXPECT_EQ(result.levelData.money, 2);
    // Receiving tokens changes the level in memory; the file keeps the old one until something
    // saves.
    EXPECT_EQ(Saved("GameData.json").At("levelNumber"), Json(0));

    // The remaining 50 and these 50 reach the 100 of the second entry. The next 50 meet the third,
    // and after that the money comes from the first entry again.
    data.ReceiveTokens(50);
    EXPECT_EQ(data.ReceiveTokens(50).levelData.money, 1) << "the table starts again";
    EXPECT_THAT(reached, ElementsAre(1, 2, 3));
}

TEST_F(DataProviderTest, CountsStopAtTheirLimitSoThatTheSaveLoadsAgain) {
    constexpr int Limit = 1'000'000'000;
    // Every count starts at the limit itself, which must still load. Three incomes of that size
    // add up to 3,000,000,000, more than a 32-bit int can hold, so the day's reward has to be
    // capped while it is summed.
    DataFiles::Write("GameData.json", fmt::format(R"({{"prisoners": [{{"ID": 0}}, {{"ID": 2}}], "money": {0},
        "cells": [{{"CellId": "a", "FirstPrisonerID": 0, "SecondPrisonerID": 2}}], "builtBuildingsData": [{{"id": "a"}}],
        "nextPrisonerId": {0}, "levelNumber": {0}, "currentTokens": {0}, "prisonersReleased": {0},
        "builtIncomeObjectsData": [{{"ObjectId": "x", "IncomePerDay": {0}}}, {{"ObjectId": "y", "IncomePerDay": {0}}},
            {{"ObjectId": "z", "IncomePerDay": {0}}}]}})",
                                                  Limit));
    DataFiles::Write(
        "RehabilitationData.json",
        fmt::format(R"({{"ResourceData": {{"RehabilitationPoints": {0}, "RehabilitationTickets": {0}}}}})", Limit - 1));
    DataFiles::Write("ResourcesData.json", fmt::format(R"({{"Resources": [{{"FactoryType": 0, "Count": {0}}},
        {{"FactoryType": 1}}, {{"FactoryType": 2}}, {{"FactoryType": 3}}], "FactoriesData": [{{"Id": 4, "Count": {0}}}]}})",
                                                       Limit));
    DataProvider& data = Start();

    EXPECT_EQ(data.GetDayReward(), Limit);
    data.IncreaseMoney(data.GetDayReward());
    // The id counter stands at the limit and cannot go on, so ids are looked for from below: 0 and
    // 2 are taken, which gives 1 and then 3.
    EXPECT_EQ(AddPrisoner(data), 1) << "the lowest id that nobody holds";
    EXPECT_EQ(AddPrisoner(data), 3);
    data.ReleasePrisoner(0);
    EXPECT_TRUE(data.ReceiveTokens(Limit).isLevelUpdated);
    data.BuiltIncomeObject({.id = "w", .incomePerDay = INT_MAX});
    data.AddResource(FactoryType::Wood, Limit);
    data.AddResourcesToFactory(4, 1);
    data.AddResourcesToFactory(5, INT_MAX);
    data.IncreaseRehabilitationPoints(Limit);
    data.IncreaseRehabilitationTickets(Limit);

    // The restart is the real test, since Start refuses a file with a count that is too large.
    RestartEngine();
    DataProvider& again = Start();
    EXPECT_EQ(again.GetMoneyCount(), Limit);
    EXPECT_EQ(again.GetPrisonersReleased(), Limit);
    // The stored level stays at the limit; the level shown is one more, as for any level.
    EXPECT_EQ(again.GetCurrentLevelData().level, Limit + 1);
    EXPECT_EQ(again.GetResourceCount(FactoryType::Wood), Limit);
    EXPECT_EQ(again.GetResourcesCountToFactory(5), Limit);
    EXPECT_EQ(again.RehabilitationResourceData().rehabilitationTickets, Limit);
    // Prisoner 0 was released before the restart, so that id is the lowest one free again.
    EXPECT_EQ(AddPrisoner(again), 0);
}

TEST_F(DataProviderTest, RehabilitationKeepsItsQueueAndGivesOneTicketAtATime) {
    DataProvider& data = Start();
    // The second 1 is ignored. Replacing 2 and 4 then takes 2 out of its place and puts both at
    // the end, which gives 1, 3, 2, 4. Asking for more than there are returns them all.
    data.AddRehabilitationPrisoners({1, 2, 3, 1});
    data.ReplaceRehabilitationPrisonersId({2, 4});
    EXPECT_THAT(data.GetRehabilitationPrisonersId(9), ElementsAre(1, 3, 2, 4));
    data.RemovePrisonersFromRehabilitation({3});
    EXPECT_THAT(data.GetRehabilitationPrisonersId(2), ElementsAre(1, 2));

    // 33 points would pay for three tickets, but one call gives one, and 23 points stay.
    data.IncreaseRehabilitationPoints(33);
    // Two tickets cannot be taken from one, so the request is refused and the ticket stays.
    data.DecreaseRehabilitationTickets(2);
    EXPECT_EQ(data.RehabilitationResourceData().rehabilitationPoints, 23);
    EXPECT_EQ(data.RehabilitationResourceData().rehabilitationTickets, 1);

    const int first = AddPrisoner(data), second = AddPrisoner(data);
    // The record passed in carries just an id and the new value. The id finds the stored prisoner,
    // and the other one, still at 0, is not ready for release.
    data.UpdatePrisonersRehabilitationPoints(
        {Make<GameDatas::PrisonerData>(GameDatas::PrisonerData{.id = second, .rehabilitation = 10})});
    EXPECT_THAT(data.GetReadyToReleasePrisonersFromList({first, second}), ElementsAre(second));
}

TEST_F(DataProviderTest, AdmissionIsOfferedEveryFreeBedAndAReleaseFreesOne) {
    DataProvider& data = Start();
    data.SetBuildingBuilt(cellB);
    // These are handles to the provider's own cells, so the ids set through them below are what
    // ReleasePrisoner and the search for free beds see.
    const auto a = data.GetBuiltCellsData()[0], b = data.GetBuiltCellsData()[1];
    a->firstPrisonerID = AddPrisoner(data);
    a->secondPrisonerID = AddPrisoner(data);

    // Releases prisoner 1 from the second bed. Prisoner 0 must keep the first one, and the record
    // of prisoner 1 goes.
    data.ReleasePrisoner(a->secondPrisonerID);

    EXPECT_EQ(a->firstPrisonerID, 0);
    EXPECT_EQ(data.GetPrisonerData(1), nullptr);
    EXPECT_EQ(data.GetPrisonersReleased(), 1);
    EXPECT_THAT(data.GetFreeCellsForAccept(0), IsEmpty());
    // The empty cell is offered before the one that is half full.
    EXPECT_THAT(data.GetFreeCellsForAccept(1), ElementsAre(b));
    // A cell appears once for each free bed, so nine wanted places yield the three there are: b
    // twice and a once.
    EXPECT_THAT(data.GetFreeCellsForAccept(9), testing::UnorderedElementsAre(b, b, a));
}

TEST_F(DataProviderTest, TheArmoryStartsWithTheFirstWeaponAndSwapsInPlace) {
    ArmoryDataProvider& data = StartArmory();
    // W1 is the weapon held from the start, and the one held is not in the list of the others.
    // Unlocking it there therefore logs an error, as does changing to W9, which is unknown.
    data.SetWeaponUnlocked("W1");
    data.ChangeWeapon("W1", "W9");
    // W1 takes the place of W3 in the list, between W2 and W4, and goes in as unlocked.
    data.ChangeWeapon("W1", "W3");

    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Weapon W1 not present in on data."), HasSubstr("weapon W9 not found")));
    ExpectSaved("ArmoryData.json", R"({"CurrentWeaponId": "W3", "Weapons": [{"Id": "W2", "IsUnlocked": false},
        {"Id": "W1", "IsUnlocked": true}, {"Id": "W4", "IsUnlocked": false}]})");
}

TEST_F(DataProviderTest, TheArmoryFollowsAChangedConfiguration) {
    // The configuration knows W1 to W4, so neither the held W8 nor the listed W9 exists any more.
    DataFiles::Write("ArmoryData.json", R"({"CurrentWeaponId": "W8", "Weapons": [{"Id": "W9", "IsUnlocked": true},
        {"Id": "W2", "IsUnlocked": false}, {"Id": "W3", "IsUnlocked": true}]})");
    StartArmory();
    // W3, the one known weapon that was unlocked, becomes the one held, and W9 is dropped. W1 and
    // W4 were not in the file and are added locked at the end.
    ExpectSaved("ArmoryData.json", R"({"CurrentWeaponId": "W3", "Weapons": [{"Id": "W2", "IsUnlocked": false},
        {"Id": "W1", "IsUnlocked": false}, {"Id": "W4", "IsUnlocked": false}]})");

    // An empty armory, or a held weapon whose name is lost: the weapon that is not listed is the one held.
    DataFiles::Write("ArmoryData.json", R"({"CurrentWeaponId": "W8"})");
    EXPECT_EQ(StartArmory().CurrentWeaponId(), "W1");
    DataFiles::Write("ArmoryData.json", R"({"CurrentWeaponId": "W8", "Weapons": [{"Id": "W1", "IsUnlocked": false},
        {"Id": "W2", "IsUnlocked": false}, {"Id": "W4", "IsUnlocked": false}]})");
    StartArmory();
    ExpectSaved("ArmoryData.json", R"({"CurrentWeaponId": "W3", "Weapons": [{"Id": "W1", "IsUnlocked": false},
        {"Id": "W2", "IsUnlocked": false}, {"Id": "W4", "IsUnlocked": false}]})");
}

} // namespace
