/*
 * Follows the kitchen's cook from an order at a window to the tray in a prisoner's hands, and
 * checks when Brit walks, stops and offers to talk. An order needs a prisoner standing at the
 * window and expecting food, and then a task on that window; the cook is not told anything
 * directly. Progress is read from the cook's containers and from what the prisoner holds.
 */
#include "characters/cook/CookController.h"
#include "characters/staff/NPC.h"
#include "characters/staff/NPCInteractor.h"
#include "foundation/config/production/FoodType.h"
#include "foundation/data/records/FoodData.h"
#include "foundation/interaction/PrisonerInteractionData.h"
#include "platform/core/Make.h"
#include "platform/firstperson/FirstPersonController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Food.h"
#include "player/objects/Tray.h"
#include "tasks/kitchen/FoodTaskData.h"
#include "tests/fixtures/YardTest.h"
#include "world/kitchen/KitchenWindow.h"
#include "world/kitchen/KitchenWindowsController.h"
#include "world/kitchen/TraysController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"

namespace {

class StaffTest : public YardTest {
protected:
    KitchenRoomController& Kitchen() const { return Game().prisonController->KitchenRoomController(); }
    KitchenWindow& CookWindow() const { return *Kitchen().KitchenWindowsController().cookWindow; }
    KitchenWindow& PlayerWindow() const { return *Kitchen().KitchenWindowsController().playerWindows; }
    static CookController& Cook() { return *Scene::Find<CookController>(); }

    // Makes one prisoner a customer. He is placed and set to expect food before the window gets
    // its task, so he is ready by the time the cook can react. The task asks for three pieces: two
    // of the first kind of food and one of the second.
    void Order(KitchenWindow& window, Prisoner& prisoner) {
        Stand(prisoner, window.PrisonerTransform().Position());
        prisoner.Interactor().SetInteractionData(
            PrisonerInteractionData::DataForExpectedObject(nullptr, ExpectedObject::Eat));
        const std::vector<FoodType> kinds = EnumValues<FoodType>();
        window.SetTask(
            Make<FoodTaskData>(FoodTaskData{prisoner, {Make<FoodData>(kinds[0], 2), Make<FoodData>(kinds[1], 1)}}));
    }

    // Null both when he holds nothing and when he holds something else, so it can serve directly
    // as a condition.
    static Tray* TrayOf(const Prisoner& prisoner) { return dynamic_cast<Tray*>(prisoner.Interactor().CurrentObject()); }
};

TEST_F(StaffTest, TheCookServesBothWindowsInTurnAndGoesBackToHisCorner) {
    Order(CookWindow(), Inmate(0));
    Order(PlayerWindow(), Inmate(1));
    ASSERT_TRUE(RunUntil([&] { return TrayOf(Inmate(0)); }, 40));
    // The second order was placed right after the first, so an empty hand here shows that the
    // windows are served one after the other.
    EXPECT_FALSE(TrayOf(Inmate(1)));
    const std::vector<Food*> foods = TrayOf(Inmate(0))->Node().FindAllInChildren<Food>();
    EXPECT_EQ(Count(foods), 3);
    EXPECT_EQ(std::ranges::count(foods, EnumValues<FoodType>()[0], &Food::foodType), 2);

    ASSERT_TRUE(RunUntil([&] { return TrayOf(Inmate(1)); }, 40));
    const Vec3 corner = Kitchen().CookChillingTransform().Position();
    EXPECT_TRUE(RunUntil([&] { return glm::distance(Cook().Node().Position(), corner) < 0.2f; }, 20));
}

TEST_F(StaffTest, AWithdrawnOrderMakesTheCookDropItsTray) {
    Order(CookWindow(), Inmate(0));
    // Waits until there is food in the cook's container, so that the order is withdrawn in the
    // middle of the work. Food and tray must then be gone without any time running.
    ASSERT_TRUE(RunUntil([&] { return !Cook().FoodContainer().Children().empty(); }, 30));
    CookWindow().SetTask(nullptr);
    EXPECT_TRUE(Cook().FoodContainer().Children().empty());
    EXPECT_TRUE(Cook().trayContainer->Children().empty());
}

// The cook takes the top tray while the player's hands reach for it: it stays his, and he serves with it.
TEST_F(StaffTest, ATrayThatTheCookTakesWhileThePlayerReachesForItStaysHis) {
    TraysController& trays = Kitchen().TraysController();
    // The cook starts at the trays, so that he can take the top one within the 0.15 allowed below,
    // before the player's reach is over.
    Cook().Node().SetPosition(trays.CookTransform().Position());
    RunFrames(2);
    Tray& top = *trays.GetTray();
    PlayerObjectsInteractor& hands = *Game().objectsInteractor;
    ASSERT_TRUE(hands.PickUpObject(top));
    Order(CookWindow(), Inmate(0));
    ASSERT_TRUE(RunUntil([&] { return !Cook().trayContainer->Children().empty(); }, 0.15f));
    // During the reach ObjectInHands already gives the tray. Once the cook has it, PickedObject
    // must stay empty even after the reach has had time to end.
    ASSERT_EQ(hands.ObjectInHands(), &top) << "the hands are still reaching for it";

    RunSeconds(1);
    EXPECT_FALSE(hands.PickedObject());
    EXPECT_EQ(top.Node().Parent(), Cook().trayContainer.Get());
    EXPECT_TRUE(RunUntil([&] { return TrayOf(Inmate(0)) == &top; }, 40));
    // The next tray is the player's to take.
    Tray& next = *trays.GetTray();
    ASSERT_NE(&next, &top);
    ASSERT_TRUE(hands.PickUpObject(next));
    EXPECT_TRUE(RunUntil([&] { return hands.PickedObject() == &next; }, 2));
}

TEST_F(StaffTest, BritWandersUntilSheHasAnOfferAndThePlayerComesNear) {
    Brit& brit = *Game().brit;
    // Reads the first command offered; an empty list would throw here and fail the test.
    const auto command = [&] {
        return brit.Interactor().GetCommandsForInteractor(*Game().objectsInteractor).at(0)->type;
    };
    const Vec3 start = brit.Node().Position();
    EXPECT_EQ(command(), CommandType::Listen);
    ASSERT_TRUE(RunUntil([&] { return glm::distance(brit.Node().Position(), start) > 0.5f; }, 60));

    brit.Interactor().SetInteractionData(
        Make<NPCInteractionData>(NPCInteractionData{Game().britAcceptDialogue, nullptr}));
    EXPECT_EQ(command(), CommandType::Talk);
    PutPlayerAt(start);
    // Noted as soon as the player is near. Twelve seconds later she may be no more than 0.1 from
    // here, though without an offer she wandered off.
    const Vec3 stop = brit.Node().Position();
    RunSeconds(12);
    EXPECT_LT(glm::distance(brit.Node().Position(), stop), 0.1f);
    // The height difference is dropped, so only the direction along the floor must agree, to
    // within 2 degrees.
    EXPECT_LT(Math::Angle(brit.Node().Forward(), Math::Flat(Game().player->Node().Position() - stop)), 2);
}

} // namespace
