#include "characters/prisoner/Prisoner.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/prison/PrisonData.h"
#include "foundation/data/DataProvider.h"
#include "foundation/interaction/InteractionData.h"
#include "foundation/tracking/MovementTracker.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tests/world/WorldTest.h"
#include "world/cells/Cell.h"
#include "world/construction/BuildPin.h"
#include "world/construction/Building.h"
#include "world/construction/BuildingsController.h"
#include "world/doors/Locker.h"
#include "world/facilities/PunchingBagsCourt.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/Shelf.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/SecurityRoomController.h"
#include "world/rooms/WorkShopController.h"
#include "world/rooms/YardRoomController.h"

namespace {

class ConstructionTest : public WorldTest {
protected:
    DataProvider& Data() { return *Game().dataProvider; }
    PrisonController& Prison() { return *Game().prisonController; }

    void BuyWithExactMoney(const std::string& id) {
        Data().SetMoney(PinOf(id).BuildingConfig()->price);
        Data().UpdateReadyToBuild(true);
        Buy(id);
    }

    std::string RequiredLevelOf(const std::string& cellId) {
        const Cell* cell =
            *std::ranges::find(Prison().AllCells(), cellId, [](Cell* each) { return each->Building().Config().id; });
        const auto locked =
            std::dynamic_pointer_cast<LockerInteractionData>(cell->cellDoor->Locker().GetInteractionData());
        return locked ? locked->requiredLevel : "";
    }
};

TEST_F(ConstructionTest, BoughtCourtIsPaidSuppliedOfferedAndRestored) {
    StartGame();
    const std::size_t needsBefore = Prison().YardRoomController().GetNeeds().size();
    ASSERT_NO_FATAL_FAILURE(BuyWithExactMoney("punching_bags"));
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Data().GetMoneyCount(), 0);
        EXPECT_EQ(Camera::Current(), Game().playerCamera.Get());
        EXPECT_FALSE(PinOf("punching_bags").Node().IsActive());
        ASSERT_NE(Prison().PunchingBagsCourt(), nullptr);
        EXPECT_NE(Prison().PunchingBagsCourt()->GetBag(), nullptr);
        EXPECT_NE(Game().inventoryController->BoxingGloves(), nullptr);
        EXPECT_GT(Prison().YardRoomController().GetNeeds().size(), needsBefore);
        if (run == 0) RestartGame();
    }
}

TEST_F(ConstructionTest, NewLevelsPinsOfferNothingThatCannotBePaid) {
    StartGame();
    EXPECT_EQ(RequiredLevelOf("cell_4"), "");
    EXPECT_EQ(RequiredLevelOf("cell_5"), "2");
    for (const BuildingConfig* building : Data().GetCurrentPrisonLevelData().buildings) {
        ASSERT_NO_FATAL_FAILURE(BuyWithExactMoney(building->id));
    }
    ASSERT_EQ(Data().GetPrisonLevel(), 1);
    EXPECT_EQ(RequiredLevelOf("cell_5"), "");
    EXPECT_NE(Prison().GetCell("cell_4"), nullptr);
    EXPECT_EQ(Prison().GetCell("cell_5"), nullptr);
    for (BuildPin* pin : Game().buildingsController->Pins()) {
        EXPECT_TRUE(pin->Node().IsActive());
        EXPECT_FALSE(Offers(*pin)) << pin->BuildingConfig()->id;
    }
}

TEST_F(ConstructionTest, FinishedPrisonIsRestoredWithEveryDoorUnlockedAndNoPins) {
    StartGameAtLevel(5);
    EXPECT_EQ(Prison().ActiveCells().size(), Prison().AllCells().size());
    for (const Door* door : Scene::FindAll<Door>()) EXPECT_TRUE(door->IsUnlocked()) << door->Node().Name();
    for (const BuildPin* pin : Game().buildingsController->Pins()) EXPECT_FALSE(pin->Node().IsActive());
    const InventoryController& inventory = *Game().inventoryController;
    EXPECT_TRUE(inventory.Ball() && inventory.BoxingGloves() && inventory.TelephoneCard() && inventory.DartBox());
    EXPECT_TRUE(inventory.BandagesShelf().Node().IsActive());
}

TEST_F(ConstructionTest, SaveThatNamesAnUnknownRoomStartsInTheCellsRoom) {
    StartGame();
    EXPECT_THROW(Prison().GetPrisonRoomByID("Attic"), std::out_of_range);
    EXPECT_THROW(Prison().GetPrisonerRoomByID(Prison().SecurityRoomController().RoomId()), std::out_of_range);
    const int id = Game().prisonersGenerator->Prisoners().front()->ID();
    Data().UpdateProgress("Attic", {{id, "Attic", "idle"}});

    RestartGame();
    const PrisonRoom* cellsRoom = &Prison().CellRoomController();
    EXPECT_EQ(Game().playerMovementTracker->CurrentRoom(), cellsRoom);
    ASSERT_EQ(Count(Game().prisonersGenerator->Prisoners()), Data().StartPrisonersCount());
    EXPECT_EQ(Game().prisonersGenerator->Prisoners().front()->MovementTracker().CurrentRoom(), cellsRoom);
}

TEST_F(ConstructionTest, LockerOffersItsCommandAgainAfterAPressThatMovedNothing) {
    StartGame();
    Door& door = Prison().CellRoomController().Door();
    door.Open();
    RunSeconds(1);
    Use(door.Locker());
    door.SetKeepOpen(true);
    ASSERT_TRUE(RunUntil([&] { return Game().objectsInteractor->CanUseHands(); }));
    door.SetKeepOpen(false);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_TRUE(Offers(door.Locker()));
}

TEST_F(ConstructionTest, TheBoughtWorkshopLooksAsItDoesAfterARestart) {
    StartGameAtLevel(1);
    const auto looks = [&] {
        std::vector<Material> materials;
        const WorkShopController& workshop = Prison().WorkShopController();
        for (const auto* renderers : {&workshop.metalPartsRenderers, &workshop.wallPartsRenderers}) {
            for (const MeshRenderer* renderer : *renderers) materials.push_back(renderer->GetMaterial());
        }
        return materials;
    };
    const std::vector<Material> unbuilt = looks();
    BuyWithExactMoney("workshop");
    const std::vector<Material> bought = looks();
    EXPECT_NE(bought, unbuilt);
    RestartGame();
    EXPECT_EQ(looks(), bought);
}

} // namespace
