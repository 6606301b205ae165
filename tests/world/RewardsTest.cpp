/*
 * Plays through the things an advertisement pays for: a locked weapon, an income object, a statue
 * and bundles of money. A test uses the object, confirms the offer where there is one, watches the
 * advertisement and then looks at the scene and the saved money. Unlocks are checked twice, before
 * and after a restart, so that they are proved to be in the save and not only in the running
 * scene.
 */
#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/data/ArmoryDataProvider.h"
#include "foundation/data/DataProvider.h"
#include "foundation/weapons/Weapon.h"
#include "platform/canvas/Button.h"
#include "platform/scene/Scene.h"
#include "player/hands/HandController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tasks/controller/TasksController.h"
#include "tests/world/WorldTest.h"
#include "ui/GUIController.h"
#include "ui/offers/GUIGetRewardablePopover.h"
#include "ui/offers/GUIStatuePopover.h"
#include "world/armory/ArmoryWeapon.h"
#include "world/rewards/IncomeObject.h"
#include "world/rewards/RewardableMoney.h"
#include "world/rewards/StatueController.h"
#include "world/rewards/StatueObject.h"

namespace {

class RewardsTest : public WorldTest {
protected:
    RewardsTest() { StartGame(); }

    // A failed tap leaves this helper before it waits for an advertisement that would not come.
    void AcceptOffer(GUIGetRewardablePopover& offer) {
        ASSERT_TRUE(Tap(offer.confirmButton->Node()));
        WatchAd();
    }

    /// Bundles are put out when a task ends.
    void RefreshMoney() { Game().TaskController().OnTaskCompleted(*Game().TaskController().ActiveTasks().front()); }
};

TEST_F(RewardsTest, UnlockedWeaponChangesPlacesWithTheOneInHandForGood) {
    ArmoryWeapon& locked = *Scene::FindAll<ArmoryWeapon>().back();
    // The ids are copied as strings because the weapons themselves do not outlive the restart
    // further down.
    const std::string taken = locked.Config().id;
    const std::string first = Game().armoryDataProvider->CurrentWeaponId();
    ASSERT_FALSE(locked.IsUnlocked());
    Use(locked);
    AcceptOffer(Game().guiController->RewardableWeaponPopover());

    // Run 0 looks at the running game and run 1 at the one loaded from the save. Everything is
    // looked up afresh in each run, since the restart replaces the scene.
    for (int run = 0; run < 2; ++run) {
        const ArmoryWeapon& hung = *Scene::FindAll<ArmoryWeapon>().back();
        EXPECT_EQ(hung.Config().id, first);
        EXPECT_TRUE(hung.IsUnlocked());
        const std::string inHand = Game().objectsInteractor->handController->Weapon()->Node().Name();
        // Only the start of the name is compared, so whatever follows the prefab's name on the
        // spawned node does not matter.
        EXPECT_TRUE(inHand.starts_with(Game().armoryDataProvider->armoryConfig->FindWeapon(taken)->handPrefab.Name()));
        if (run == 0) RestartGame();
    }
}

TEST_F(RewardsTest, IncomeObjectAndStatueAreUnlockedByAdvertisementsAndRestored) {
    Use(*Scene::Find<IncomeObject>());
    AcceptOffer(Game().guiController->RewardableIncomeObjectPopover());
    Use(*Scene::Find<StatueObject>());
    // Card 1 is the second statue, so the loop below expects the statue at index 1 and no other.
    ASSERT_TRUE(Tap(Game().guiController->StatuePopover().statueCards[1]->purchaseStatueButton->Node()));
    WatchAd();

    for (int run = 0; run < 2; ++run) {
        const auto earners = Scene::FindAll<IncomeObject>();
        for (IncomeObject* earner : earners) {
            // Only the first object was paid for: it alone shows its built view, and the others
            // still make their offer.
            EXPECT_EQ(earner->builtView->IsActive(), earner == earners.front());
            EXPECT_EQ(Offers(*earner), earner != earners.front());
        }
        EXPECT_EQ(Scene::FindAll<StatueObject>(), std::vector{Game().statueController->statueObjects[1]});
        if (run == 0) RestartGame();
    }
}

TEST_F(RewardsTest, PaidBundleIsReplacedSomewhereElse) {
    RewardableMoney& bundle = *Scene::Find<RewardableMoney>();
    // The place is kept because the bundle is gone after payment, while its parent stays and can
    // be searched for a new one.
    const SceneObject& place = *bundle.Node().Parent();
    // The sum is worked out beforehand, while the bundle can still be asked for its reward.
    const int expected = Game().dataProvider->GetMoneyCount() + bundle.MoneyReward();
    Use(bundle);
    WatchAd();
    EXPECT_EQ(Game().dataProvider->GetMoneyCount(), expected);
    EXPECT_EQ(place.FindInChildren<RewardableMoney>(), nullptr);
    RefreshMoney();
    EXPECT_EQ(Scene::FindAll<RewardableMoney>().size(), 3u);
}

TEST_F(RewardsTest, BundleThatVanishesDuringItsAdvertisementIsStillPaid) {
    RewardableMoney& bundle = *Scene::Find<RewardableMoney>();
    // The task card pays for the task that is said to have ended, too.
    const int taskReward = Game().TaskController().ActiveTasks().front()->Reward().money;
    // With 100 in hand, a bundle of 50 and a task worth 20, the expected sum would be 170. It has
    // to be fixed now, because the refresh removes both the bundle and the task.
    const int expected = Game().dataProvider->GetMoneyCount() + bundle.MoneyReward() + taskReward;
    Use(bundle);
    // The frames let the advertisement get under way before the refresh takes its bundle out of
    // the scene.
    RunFrames(3);
    RefreshMoney();
    ASSERT_EQ(Scene::Find<RewardableMoney>(), nullptr);
    WatchAd();
    // The sum is waited for rather than read once, as the two payments need not arrive in the same
    // frame.
    EXPECT_TRUE(RunUntil([&] { return Game().dataProvider->GetMoneyCount() == expected; }))
        << Game().dataProvider->GetMoneyCount() << " instead of " << expected;
}

} // namespace
