/*
 * Checks that supplies come back when they should: paper on its shelf, a book left lying, trays
 * from the canteen, and clothes and shampoo given for an advertisement. Most of it turns on where
 * the player stands and looks, so the tests move him about and drop objects at chosen points.
 * Leave puts an object down as if it had been carried, and AwaitPickUp waits for one that is
 * handed over. After each move some frames run, because the rules are applied by the game's own
 * updates and not by the calls made here.
 */
#include "content/prison/FloorPlan.h"
#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Book.h"
#include "player/objects/Tray.h"
#include "tests/world/WorldTest.h"
#include "ui/markers/ObjectOffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/inventory/InventoryController.h"
#include "world/inventory/RewardableShelf.h"
#include "world/kitchen/TraysController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/wardrobe/ClothesObject.h"
#include "world/wardrobe/ClothesShelf.h"
#include "world/wardrobe/ClothesShelfController.h"

namespace {

class SuppliesTest : public WorldTest {
protected:
    SuppliesTest() { StartGame(); }

    /// As if somebody had carried it there and let go.
    void Leave(PickableObject& object, Vec3 floor) {
        // The object is picked and dropped first, so that it counts as left behind and not as
        // merely moved. It is then placed 0.4 above the floor and given 0.3 seconds to come down.
        object.OnPicked();
        object.FallDown();
        object.Node().SetPosition(floor + Vec3(0, 0.4f, 0));
        RunSeconds(0.3f);
    }

    // Gives null when nothing is picked up in time: the failed expectation is recorded but does
    // not stop the caller, who must compare the result. The extra second lets the object settle in
    // the hands.
    PickableObject* AwaitPickUp() {
        EXPECT_TRUE(RunUntil([&] { return Game().objectsInteractor->PickedObject() != nullptr; }));
        RunSeconds(1);
        return Game().objectsInteractor->PickedObject();
    }

    // The hall lies towards positive z and the yard towards negative z, so these points also
    // decide which room the player or an object is in.
    static constexpr Vec3 InYard{0, 0, -3};
    static constexpr Vec3 InHall{0, 0, 3};
    static constexpr Vec3 DeepInHall{0, 0, 20};
};

TEST_F(SuppliesTest, ShelfRefillsOnlyWhenNearlyEmptyAndThePlayerIsElsewhere) {
    Shelf& shelf = Game().inventoryController->PaperShelf();
    // Takes one object at a time and asks for the count again, so it ends at the given number
    // however full the shelf was.
    const auto takeUntil = [&](int left) {
        while (shelf.GetObjectsCount() > left) Leave(*shelf.Node().FindInChildren<PickableObject>(), InHall);
    };
    // Three left is not yet nearly empty, so nothing is added even with the player away in the
    // yard.
    takeUntil(3);
    PutPlayerAt(InYard);
    EXPECT_EQ(shelf.GetObjectsCount(), 3);

    // Two left is few enough, but the shelf waits while the player is in the hall. Once he is in
    // the yard it is filled to one object for each container.
    takeUntil(2);
    PutPlayerAt(InHall);
    EXPECT_EQ(shelf.GetObjectsCount(), 2);
    PutPlayerAt(InYard);
    EXPECT_EQ(shelf.GetObjectsCount(), Count(shelf.containers));
}

TEST_F(SuppliesTest, BookLeftLyingGoesHomeOnceThePlayerIsGoneFarAndLookingAway) {
    InventoryController& inventory = *Game().inventoryController;
    Book& book = *inventory.Book();
    // Twice, so that a room remembered from the first time would show.
    for (int round = 0; round < 2; ++round) {
        PutPlayerAt({0, 0, 2});
        Leave(book, InHall);
        // Yaw 0 looks towards positive z and 180 towards negative z. From z = -20 the book in the
        // yard at z = -3 is first in view and then behind him, 17 away, but still in his room.
        PutPlayerAt({0, 0, -20}, 0);
        Leave(book, InYard);
        PutPlayerAt({0, 0, -20}, 180);
        EXPECT_EQ(book.CurrentState(), CollectableObjectState::Leaved) << "in his room";
        // Now in the other room and with his back to the book, but only 4 away from it.
        PutPlayerAt({0, 0, 1}, 0);
        EXPECT_EQ(book.CurrentState(), CollectableObjectState::Leaved) << "near him";
        // Far enough, 23 away, and in the other room, but facing the book. The turn that follows
        // removes this last obstacle, and the book goes home.
        PutPlayerAt(DeepInHall, 180);
        EXPECT_EQ(book.CurrentState(), CollectableObjectState::Leaved) << "before his eyes";
        PutPlayerAt(DeepInHall, 0);
        EXPECT_EQ(book.CurrentState(), CollectableObjectState::Ready);
        EXPECT_EQ(book.Node().Parent(), inventory.bookContainer.Get());
    }
}

TEST_F(SuppliesTest, WhatIsLeftInTheLessonsRoomGoesHomeWhenTheRoomIsLockedAfterIt) {
    // A telephone card put down for a lesson stayed in the room when it was locked after it, before the eyes of a
    // player at its door, and the call home waited for it for good.
    InventoryController& inventory = *Game().inventoryController;
    Book& book = *inventory.Book();
    Door& door = Scene::Find<Rehabilitation::RehabilitationObject>()->Door();
    // The player puts the book down in the room, steps out and shuts the door behind him.
    const auto leaveItInside = [&] {
        door.Open();
        PutPlayerAt({4, 0, 28});
        Leave(book, {4, 0, 30});
        // He stands outside, turned towards the room and less than 7 from the book, so neither
        // distance nor looking away can send it home. Only the locked door can.
        PutPlayerAt({2.5f, 0, 23.5f}, 0);
        door.Close();
        RunSeconds(2);
    };
    // The unlocked pass comes first and leaves the book in the room. The locked pass picks it up
    // and puts it down again under the same conditions, so the lock is the only difference.
    for (const bool isLocked : {false, true}) {
        SCOPED_TRACE(isLocked ? "locked" : "in a lesson");
        // Set before the door is shut, so that it is already locked at the moment it closes.
        door.Locker().SetCanOpen(!isLocked);
        leaveItInside();
        ASSERT_FALSE(door.IsOpen());
        EXPECT_EQ(book.CurrentState(), isLocked ? CollectableObjectState::Ready : CollectableObjectState::Leaved);
    }
    EXPECT_EQ(book.Node().Parent(), inventory.bookContainer.Get());

    // Shut in the middle of the lesson, it is locked at its end without moving.
    Rehabilitation::RehabilitationObject& classroom = *Scene::Find<Rehabilitation::RehabilitationObject>();
    classroom.ActivateObject();
    leaveItInside();
    ASSERT_EQ(book.CurrentState(), CollectableObjectState::Leaved);
    classroom.DeactivateObject();
    // The door does not move here, so the return has to follow from the locking alone.
    RunFrames(3);
    EXPECT_EQ(book.CurrentState(), CollectableObjectState::Ready);
}

TEST_F(SuppliesTest, UsedTraysAreClearedWhenTheCanteenClosesAndNeverStackedTwice) {
    KitchenRoomController& kitchen = Game().prisonController->KitchenRoomController();
    TraysController& trays = kitchen.TraysController();
    const Vec3 inKitchen = Content::FloorPlan::Kitchen.entrance.position + Vec3(2, 0, 0);
    PutPlayerAt(DeepInHall);
    // Three times as many rounds as there are trays, so the test can only go on if used ones come
    // back. Rounds 0, 3, 6 and so on carry the tray out to the yard, and the others leave it in
    // the kitchen.
    for (int i = 0; i < 3 * trays.traysCount; ++i) {
        Tray& tray = *trays.GetTray();
        ASSERT_TRUE(tray.IsInteractable());
        const bool isCarriedOut = i % 3 == 0;
        Leave(tray, isCarriedOut ? InYard : inKitchen);
        // A tray carried out is put away at once, while one left in the kitchen stays until the
        // canteen closes.
        ASSERT_EQ(tray.Node().IsActive(), !isCarriedOut) << i;
        if (isCarriedOut) continue;
        // Opening the door must leave the tray where it is, and closing it must clear the tray
        // away.
        for (bool isOpen : {true, false}) {
            kitchen.roomDoor->ChangeStatus(isOpen, false);
            // The door acts only after its delay, and the extra 0.1 carries the check past it.
            RunSeconds(kitchen.roomDoor->movingDelay + 0.1f);
            ASSERT_EQ(tray.Node().IsActive(), isOpen) << i;
        }
    }
    // A tray stacked twice or created in addition would make this count differ from the configured
    // one.
    EXPECT_EQ(Count(trays.container->FindAllInChildren<Tray>()), trays.traysCount);
}

TEST_F(SuppliesTest, RewardedShampooIsHandedOverOnlyAfterTheWholeAdvertisement) {
    PickableObject& shampoo =
        *Game().inventoryController->RewardableShampooShelf().Node().FindInChildren<PickableObject>();
    Use(shampoo);
    // Closed before its end, the advertisement gives nothing, and the shampoo must stay ready to
    // be asked for again.
    WatchAd(false);
    EXPECT_EQ(shampoo.CurrentState(), CollectableObjectState::Ready);
    Use(shampoo);
    WatchAd();
    EXPECT_EQ(AwaitPickUp(), &shampoo);
}

TEST_F(SuppliesTest, EachIssueShelfsMarkerStandsOverOneOfItsPieces) {
    const ClothesShelfController& shelves = *Game().clothesShelfController;
    for (const ClothesShelf* shelf :
         {shelves.prisonBodyShelf.Get(), shelves.prisonPantShelf.Get(), shelves.prisonShoesShelf.Get()}) {
        const Vec3 marker = shelf->OffScreenTarget()->Node().Position();
        std::vector<float> apart;
        for (const ClothesObject* piece : shelf->Node().FindAllInChildren<ClothesObject>()) {
            const Vec3 below = piece->Node().Position();
            EXPECT_GT(marker.y, below.y) << shelf->Node().Path();
            // Height is left out, so this measures only how far the marker is to the side of the
            // piece.
            apart.push_back(glm::distance(Math::Flat(marker), Math::Flat(below)));
        }
        ASSERT_EQ(apart.size(), 2u) << shelf->Node().Path();
        // After sorting, the first distance belongs to the nearest piece. It must be under 0.15
        // and the other over 0.5, which rules out a marker hanging between the two.
        std::ranges::sort(apart);
        EXPECT_LT(apart[0], 0.15f) << shelf->Node().Path();
        EXPECT_GT(apart[1], 0.5f) << shelf->Node().Path();
    }
}

TEST_F(SuppliesTest, RewardedClothesSlotsAreRefilledWithoutShowingASuitTwice) {
    const ClothesShelfController& shelves = *Game().clothesShelfController;
    const WardrobeShelf* const rewarded[] = {shelves.rewardableBodyShelf, shelves.rewardableHatsShelf};
    for (const WardrobeShelf* shelf : rewarded) {
        // As many rounds as the shelf has objects, so that the refilling goes well beyond what was
        // on show at the start.
        for (int round = 0; round < Count(shelf->objects); ++round) {
            Use(*shelf->containers.front()->FindInChildren<InteractableObject>());
            WatchAd();
            ASSERT_NE(AwaitPickUp(), nullptr);
            // Empties the hands for the next round, and the wait after it gives the slot time to
            // be filled again.
            Game().objectsInteractor->OnDrop();
            RunSeconds(1.5f);

            std::set<std::string> shown;
            for (const SceneObject* slot : shelf->containers) {
                const auto inSlot = slot->FindAllInChildren<InteractableObject>();
                ASSERT_EQ(inSlot.size(), 1u);
                shown.insert(inSlot.front()->Node().Name());
            }
            // The set keeps equal names once, so it is smaller than the number of slots as soon as
            // two of them show the same suit.
            EXPECT_EQ(shown.size(), shelf->containers.size());
        }
    }
}

} // namespace
