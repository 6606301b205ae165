#include "characters/interaction/PrisonerInteractor.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/canvas/Image.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/SceneObject.h"
#include "tasks/controller/TaskOffScreenController.h"
#include "tests/tasks/NeedScene.h"
#include "ui/markers/IndicatorView.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/SecurityRoomController.h"

namespace {

using WayRoundTest = NeedScene;

// The way from the yard's middle to the registry skirts the statue's plinth, and one who stands still beside it leaves
// a gap narrower than the player. Fetching the medicine takes about 15 s when the gap is open; stuck there, he took 84.
TEST_F(WayRoundTest, HeGoesRoundOneWhoStandsStillInTheGapBesideTheStatue) {
    StartWith(NeedsTypes::HeadHealUp);
    ASSERT_TRUE(RunUntil([this] { return Subject().Interactor().CurrentInteractionData(); }, 30));
    Subject().Agent().SetEnabled(false);
    Subject().Node().SetPosition({2.02f, 0, -9.76f});
    Game().player->SetPosition({1.47f, 0, -10.0f});
    Game().player->SetYaw(0);
    RunSeconds(0.5f);

    EXPECT_TRUE(Play([this] { return task->HasEnded(); }, 40));
    EXPECT_TRUE(task->IsCompleted());
}

// The book lies in the security room, which is entered from the registry alone. On the way there the door that he
// must go through next is lit until he is through it: at its lock while it is shut, in its doorway once it is open.
// The book's marker stays lit all along, and the card's icon tells the card's markers from the others.
TEST_F(WayRoundTest, TheDoorThroughWhichTheWayToTheBookGoesNextIsLitUntilHeIsThrough) {
    StartWith(NeedsTypes::Book);
    ASSERT_TRUE(RunUntil([this] { return task && !task->OffScreenTargets().empty(); }, 30));
    OffScreenTarget& book = *task->OffScreenTargets().front();
    Door& registry = Prison().RegistryRoomController().Door();
    Door& security = Prison().SecurityRoomController().Door();
    for (Door* door : {&registry, &security}) door->Close();
    RunSeconds(1.5f);

    const auto cardIconOf = [](const OffScreenTarget& target) {
        for (const IndicatorView* view : {target.OnScreenView(), target.OffScreenView()}) {
            if (view && view->cardBadge->Node().IsActiveSelf()) return view->cardBadgeIcon->GetSprite();
        }
        return Sprite();
    };
    // Lit for whoever waits behind it, not by the card.
    OffScreenTarget& kitchenLock = *Prison().KitchenRoomController().Door().OffScreenTarget();
    kitchenLock.SetHeld(true);

    struct Place {
        const char* name;
        Vec3 feet;
        bool opensRegistry;
        OffScreenTarget* lit;
    };
    const std::vector<OffScreenTarget*> doorMarkers{registry.OffScreenTarget(), registry.WayOffScreenTarget(),
                                                    security.OffScreenTarget(), security.WayOffScreenTarget()};
    for (const Place& place : {Place{"the yard", {-6, 0, -13}, false, registry.OffScreenTarget()},
                               Place{"the yard", {-6, 0, -13}, true, registry.WayOffScreenTarget()},
                               Place{"the registry", {-20, 0, -4}, false, security.OffScreenTarget()},
                               Place{"the security room", {-19, 0, 3}, false, nullptr}}) {
        if (place.opensRegistry) registry.Open();
        Game().player->SetPosition(place.feet);
        RunSeconds(1.5f);
        EXPECT_TRUE(book.IsVisible()) << place.name;
        EXPECT_EQ(cardIconOf(book), task->Icon()) << place.name;
        for (OffScreenTarget* marker : doorMarkers)
            EXPECT_EQ(marker->IsVisible(), marker == place.lit) << place.name << ": " << marker->Node().Path();
        if (place.lit) {
            EXPECT_EQ(cardIconOf(*place.lit), task->Icon()) << place.name;
        }
        ASSERT_TRUE(kitchenLock.OnScreenView());
        EXPECT_FALSE(cardIconOf(kitchenLock)) << place.name;
    }
    kitchenLock.SetHeld(false);

    // Once the book is taken, the way leads back to the prisoner in the yard, and at the end nothing is left lit.
    EXPECT_TRUE(Play([this] { return task->HasEnded(); }, 90));
    EXPECT_TRUE(task->IsCompleted());
    for (OffScreenTarget* marker : doorMarkers) EXPECT_FALSE(marker->IsVisible()) << marker->Node().Path();
}

} // namespace
