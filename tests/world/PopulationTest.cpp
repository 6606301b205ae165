/*
 * Checks how a started game fills its cells with prisoners, how an arrival survives a save that
 * was cut short, and how names are picked for arrivals and offers. The tests start the game
 * through the fixture and then compare two views of it: the saved records, read from the data
 * provider, and the live prisoners, held by the generator. The restart test depends on both
 * agreeing once the save has been loaded again.
 */
#include <filesystem>

#include "characters/prisoner/Prisoner.h"
#include "foundation/config/Configs.h"
#include "foundation/config/prisoners/PrisonerNamesConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/AcceptingPrisonerData.h"
#include "needs/admission/AcceptDataProvider.h"
#include "platform/storage/DataFiles.h"
#include "tests/fixtures/GameTest.h"
#include "ui/portraits/PrisonerSpriteProvider.h"
#include "world/population/PrisonersGenerator.h"

namespace {

using PopulationTest = GameTest;

TEST_F(PopulationTest, FirstBedsAreFilledBeforeSecondOnes) {
    StartGame();
    std::vector<std::pair<int, int>> beds;
    for (const auto& cell : Game().dataProvider->GetBuiltCellsData())
        beds.emplace_back(cell->firstPrisonerID, cell->secondPrisonerID);
    // Each pair is a cell's first and second bed, with -1 where nobody sleeps. Prisoners 0, 1 and
    // 2 take the first beds of the three cells, and only then does 3 go in beside 0.
    EXPECT_EQ(beds, (std::vector<std::pair<int, int>>{{0, 3}, {1, -1}, {2, -1}}));
}

TEST_F(PopulationTest, ArrivalWhoseSavingWasCutShortIsInTheHoldingCellAfterARestart) {
    StartGame();
    PrisonersGenerator& generator = *Game().prisonersGenerator;
    const AcceptingPrisonerData arrival{generator.GetRandomPrisonerName(), {}};
    const auto cell = Game().dataProvider->GetFreeCellsForAccept(1).at(0);

    // The disk refuses the write that follows that of his record, and the game stops before it is tried again.
    const std::string suits = WholeFile::Read(DataFiles::PathOf("SuitsData.json"));
    // An empty error code lets a write through, so the other files are still written and only the
    // suits are refused.
    DataFiles::SetFaultHook([](const std::string& name, long) {
        return name == "SuitsData.json" ? std::make_error_code(std::errc::io_error) : std::error_code();
    });
    generator.GeneratePrisoner(arrival, PrisonerSkin::RandomStyle(), cell);
    DataFiles::SetFaultHook(nullptr);
    // Unchanged text proves that the fault really struck. Without this check the test could pass
    // although no save had been cut short.
    EXPECT_EQ(WholeFile::Read(DataFiles::PathOf("SuitsData.json")), suits);
    RestartGame();

    // Every saved record must have its live prisoner again, the arrival included.
    EXPECT_EQ(Game().prisonersGenerator->Prisoners().size(), Game().dataProvider->GetPrisonersData().size());
    EXPECT_EQ(Game().prisonersGenerator->GetWaitingForAcceptPrisoners().size(), 1u);
}

// Two of the same name on one offer, or beside one already here, could not be told apart.
TEST_F(PopulationTest, NamesOnAnOfferDifferFromEachOtherAndFromThePrisonersHere) {
    StartGame();
    std::vector<LocalizedString> here;
    for (const Ref<Prisoner>& prisoner : Game().prisonersGenerator->Prisoners()) here.push_back(prisoner->Name());
    ASSERT_FALSE(here.empty());
    const auto count = [](const std::vector<LocalizedString>& names, const LocalizedString& name) {
        return std::ranges::count(names, name);
    };
    for (const LocalizedString& name : here) EXPECT_EQ(count(here, name), 1) << name.Resolve();

    AcceptDataProvider offers(*Game().dataProvider, *Game().prisonersGenerator, *Game().prisonerSpriteProvider, 4);
    // Names are drawn at random, so a single offer could be free of doubles by luck. Twenty rounds
    // make a faulty choice likely to show.
    for (int round = 0; round < 20; ++round) {
        std::vector<LocalizedString> offered;
        for (const auto& candidate : offers.GenerateCandidateData()) offered.push_back(candidate->name);
        ASSERT_EQ(offered.size(), std::size_t{AcceptDataProvider::DisplayCandidateCount});
        for (const LocalizedString& name : offered) {
            EXPECT_EQ(count(offered, name), 1) << name.Resolve();
            EXPECT_EQ(count(here, name), 0) << name.Resolve();
        }
    }
}

TEST_F(PopulationTest, WhenEveryNameIsTakenOneIsStillGiven) {
    StartGame();
    const std::vector<LocalizedString>& all = Configs::Get<PrisonerNamesConfig>().names;
    // The whole configured list is passed as taken, which leaves no free name. The answer must
    // then still come from that list.
    const LocalizedString name = Game().prisonersGenerator->GetRandomFreePrisonerName(all);
    EXPECT_NE(std::ranges::find(all, name), all.end());
}

} // namespace
