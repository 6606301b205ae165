#include <filesystem>

#include "characters/prisoner/Prisoner.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/AcceptingPrisonerData.h"
#include "platform/storage/DataFiles.h"
#include "tests/fixtures/GameTest.h"
#include "world/population/PrisonersGenerator.h"

namespace {

using PopulationTest = GameTest;

TEST_F(PopulationTest, FirstBedsAreFilledBeforeSecondOnes) {
    StartGame();
    std::vector<std::pair<int, int>> beds;
    for (const auto& cell : Game().dataProvider->GetBuiltCellsData())
        beds.emplace_back(cell->firstPrisonerID, cell->secondPrisonerID);
    EXPECT_EQ(beds, (std::vector<std::pair<int, int>>{{0, 3}, {1, -1}, {2, -1}}));
}

TEST_F(PopulationTest, ArrivalWhoseSavingWasCutShortIsInTheHoldingCellAfterARestart) {
    StartGame();
    PrisonersGenerator& generator = *Game().prisonersGenerator;
    const AcceptingPrisonerData arrival{generator.GetRandomPrisonerName(), {}};
    const auto cell = Game().dataProvider->GetFreeCellsForAccept(1).at(0);

    // A folder in its place fails the write that follows that of his record.
    DataFiles::Delete("SuitsData.json");
    std::filesystem::create_directory(DataFiles::PathOf("SuitsData.json"));
    EXPECT_THROW(generator.GeneratePrisoner(arrival, PrisonerSkin::RandomStyle(), cell), StorageError);
    std::filesystem::remove(DataFiles::PathOf("SuitsData.json"));
    RestartGame();

    EXPECT_EQ(Game().prisonersGenerator->Prisoners().size(), Game().dataProvider->GetPrisonersData().size());
    EXPECT_EQ(Game().prisonersGenerator->GetWaitingForAcceptPrisoners().size(), 1u);
}

} // namespace
