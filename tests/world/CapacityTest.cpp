// The game never checks that the prison has places enough, so the content has to see to it.
#include <algorithm>

#include "foundation/data/ArmoryDataProvider.h"
#include "tests/fixtures/GameTest.h"
#include "world/armory/ArmoryController.h"
#include "world/armory/ArmoryStand.h"
#include "world/cells/TrashController.h"
#include "world/chat/PartyCircle.h"
#include "world/inventory/Shelf.h"
#include "world/kitchen/Table.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/places/QueueController.h"
#include "world/rewards/RewardableMoneyController.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/wardrobe/ClothesShelf.h"
#include "world/workshop/FactoryController.h"
#include "world/workshop/FactoryMachine.h"
#include "world/workshop/FactoryMaterialsStack.h"

namespace {

// The constructor starts the game, so each test body runs against the prison as the content lays
// it out.
class CapacityTest : public GameTest {
protected:
    CapacityTest() { StartGame(); }

    // Climbs from the cells room to the topmost node and searches down from there, inactive
    // objects included, so places not yet in use are held to the same rules. An empty result is a
    // failure, since a loop over nothing would otherwise pass.
    template <class T>
    std::vector<T*> All() const {
        const SceneObject* root = &Game().prisonController->CellRoomController().Node();
        while (root->Parent()) root = root->Parent();
        const std::vector<T*> all = root->FindAllInChildren<T>(Search::IncludeInactive);
        EXPECT_FALSE(all.empty());
        return all;
    }
};

TEST_F(CapacityTest, AFullPrisonCanWaitQueueAndSitDown) {
    // Two prisoners are reckoned for each cell: 10 cells would ask for 20 waiting points in every
    // area and 20 positions in every queue.
    const int population = 2 * Count(Game().prisonController->AllCells());
    for (auto* area : All<PrisonersCollectionArea>())
        EXPECT_GE(Count(area->waitingPoints), population) << area->Node().Path();
    for (auto* queue : All<QueueController>())
        EXPECT_GE(Count(queue->queuePositions), population) << queue->Node().Path();

    int seats = 0;
    for (const Table* table : Game().prisonController->KitchenRoomController().tables) {
        EXPECT_EQ(table->trayContainers.size(), table->seats.size());
        // Seats of an inactive table do not count, though its trays must still match its seats.
        if (table->Node().IsActive()) seats += table->GetFreeSeatsCount();
    }
    EXPECT_GE(seats, population);

    for (const PartyCircle* circle : All<PartyCircle>())
        EXPECT_TRUE(circle->circleType == CircleType::Small || circle->maxUnitsInGroup > circle->minUnitsInGroup);
}

TEST_F(CapacityTest, ShelvesStacksAndStandsHoldWhatTheirRulesAssume) {
    // The comparison is strict: a shelf whose threshold is 3 needs at least 4 objects.
    for (const Shelf* shelf : All<Shelf>())
        EXPECT_GT(shelf->GetObjectsCount(), shelf->numbersLeftToRegenerate) << shelf->Node().Path();
    for (const auto* shelf : All<RewardableWardrobeShelf>())
        EXPECT_GE(shelf->objects.size(), shelf->containers.size()) << shelf->Node().Path();
    for (const auto* litter : All<TrashController>()) EXPECT_GE(Count(litter->trashes), litter->maxTrashCount);

    const FactoryController& workshop = *Game().factoryController;
    for (const FactoryMachine* machine : workshop.factories) {
        // The machine counts itself, so exactly 1 means that no other machine has its ID.
        EXPECT_EQ(std::ranges::count(workshop.factories, machine->ID(), &FactoryMachine::ID), 1);
        // One place more than there are machines of this type: three alike need at least four.
        EXPECT_GT(Count(machine->MaterialsStack().prisonerTransforms),
                  std::ranges::count(workshop.factories, machine->FactoryType(), &FactoryMachine::FactoryType));
    }

    for (const ArmoryStand* stand : Game().armoryController->armoryStands)
        EXPECT_EQ(stand->armoryContainers.size(), Game().armoryDataProvider->GetArmoryData().size());

    const RewardableMoneyController& money = *Game().rewardableMoneyController;
    // The three rooms are summed, so one may have few containers if the others make up for it.
    EXPECT_GT(Count(money.cellsRoomContainers) + Count(money.yardRoomContainers) + Count(money.kitchenRoomContainers),
              money.moneyObjectsCount);
}

} // namespace
