/*
 * Checks how a door moves, locks, reports and is driven by its automatic openers and closers.
 * DoorTest builds a single door in a bare scene and listens to it as an observer, so the order of
 * state changes can be followed by simulated time. Body movements are fed straight into the
 * detector callbacks, without any physics contact. GameDoorsTest starts the whole game instead and
 * checks the doors that the content places there.
 */
#include <algorithm>
#include <map>

#include "content/kit/Doors.h"
#include "foundation/GameLayers.h"
#include "foundation/components/DoorContainer.h"
#include "foundation/tracking/MovementTracker.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/rendering/OcclusionPortal.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "tests/fixtures/GameTest.h"
#include "tests/support/EngineTest.h"
#include "world/doors/Door.h"
#include "world/doors/DoorAutoOpen.h"
#include "world/doors/DoorAutoclose.h"
#include "world/doors/Locker.h"

namespace {

class DoorTest : public EngineTest, public IDoorStatusObserver {
protected:
    Door& AddDoor(Content::DoorLock lock = Content::DoorLock::Unlocked) {
        Door* door = nullptr;
        // The door is assigned inside the callback, which has to have run by the time Setup is
        // called. The observer joins last, so reports hold what the door announces from then on.
        Scene::Build(
            [&] { door = &Content::AddDoor(SceneObject::Create("Room"), {}, 0, {.name = "Test", .lock = lock}); });
        door->Setup();
        door->AddObserver(this);
        return *door;
    }

    MovementTracker& AddBody() {
        SceneObject& body = SceneObject::Create("Body");
        body.SetLayer(GameLayers::Player);
        return body.Add<MovementTracker>();
    }

    // Asks the locker what it would offer to an interactor taken from a dormant template. The
    // interactor is added bare, with nothing wired to it, which is why unset fields have to be
    // allowed first.
    Commands CommandsOf(Door& door) {
        AllowUnsetFields();
        const Template hands =
            Template::Define("Hands", [](SceneObject& root) { root.Add<PlayerObjectsInteractor>(); });
        return door.Locker().GetCommandsForInteractor(hands.Dormant().Get<PlayerObjectsInteractor>());
    }

    void OnDoorStatusChanged(Door&, bool isOpen) override { reports.push_back(isOpen); }

    std::vector<bool> reports;
};

TEST_F(DoorTest, TwoLeavesReportOnceWhenTheyHaveArrived) {
    Door& door = AddDoor();
    door.ChangeStatus(true, true);
    // The open state and the occlusion portal switch at once, so what lies behind can be drawn
    // while the leaves still move. The navigation obstacle and the report wait until the leaves
    // have arrived.
    EXPECT_TRUE(door.IsOpen());
    EXPECT_TRUE(door.occlusionPortal->IsOpen());
    EXPECT_TRUE(door.navigationObstacle->IsEnabled());
    EXPECT_TRUE(reports.empty());

    RunSeconds(3);
    // One entry, although two leaves moved.
    EXPECT_EQ(reports, std::vector{true});
    EXPECT_FALSE(door.navigationObstacle->IsEnabled());
    for (const auto& leaf : door.movableParts)
        EXPECT_LT(glm::distance(leaf.Part().Position(), leaf.OpenPosition()), 0.001f);
}

TEST_F(DoorTest, ClosingDuringAnOpeningReportsOnlyClosed) {
    Door& door = AddDoor();
    door.Open();
    // Short enough to catch the leaves on their way; the interrupted opening must not be reported
    // later.
    RunSeconds(0.3f);
    door.Close();
    RunSeconds(2);
    EXPECT_EQ(reports, std::vector{false});
    EXPECT_TRUE(door.navigationObstacle->IsEnabled());
    EXPECT_FALSE(door.occlusionPortal->IsOpen());
}

TEST_F(DoorTest, LeavesDoNotDriftHoweverOftenTheyAreShaken) {
    Door& door = AddDoor();
    for (int i = 0; i < 20; ++i) {
        door.ChangeStatus(!door.IsOpen(), i % 3 == 0);
        // The wait grows from movingDelay to movingDelay + 0.76 s, so the reversals catch the
        // leaves at different points. Twenty flips, an even number, bring the door back to closed,
        // which the final comparison needs.
        RunSeconds(door.movingDelay + 0.04f * i);
    }
    RunSeconds(3);
    for (const auto& leaf : door.movableParts) {
        EXPECT_LT(glm::distance(leaf.Part().Children().front()->Position(), leaf.ClosedPosition()), 0.002f);
    }
}

TEST_F(DoorTest, LockedDoorStaysShutAndIsOfferedOnlyAfterItsUnlockAnimation) {
    Door& door = AddDoor(Content::DoorLock::Locked);
    door.Open();
    EXPECT_FALSE(door.IsOpen());

    door.Init(true);
    RunFrames(2);
    // The door counts as unlocked before its animation is over, but the locker offers nothing
    // until then.
    EXPECT_TRUE(door.IsUnlocked());
    EXPECT_TRUE(CommandsOf(door).empty());

    ASSERT_TRUE(RunUntil([&] { return !CommandsOf(door).empty(); }));
    EXPECT_EQ(CommandsOf(door).front()->type, CommandType::OpenDoor);
    EXPECT_FALSE(door.lockDoorObject->IsActive());
}

TEST_F(DoorTest, KeepingTheDoorOpenHoldsItButKeepingTheLockerOpenDoesNot) {
    Door& door = AddDoor();
    door.Open();
    door.SetKeepOpen(true);
    door.Close();
    EXPECT_TRUE(door.IsOpen());

    door.SetKeepOpen(false);
    // The locker's hold takes away its command without stopping Close, whereas the door's own hold
    // made Close do nothing.
    door.Locker().SetKeepOpen(true);
    EXPECT_TRUE(CommandsOf(door).empty());
    door.Close();
    EXPECT_FALSE(door.IsOpen());
}

TEST_F(DoorTest, AutocloseWaitsUntilBothVolumesAreEmpty) {
    Door& door = AddDoor();
    DoorAutoclose* closer = nullptr;
    Scene::Build([&] { closer = &Content::AddAutoclose(door); });
    closer->autoCloseDelay = 1;
    MovementTracker& body = AddBody();
    closer->OnMovingDetectorColliderEnter(*closer->frontRoomDetector, body);
    closer->OnMovingDetectorColliderEnter(*closer->backRoomDetector, body);
    door.Open();
    closer->OnMovingDetectorColliderExit(*closer->frontRoomDetector, body);
    // Three times the delay, with the body still in the back volume: leaving just one of them must
    // not start the countdown.
    RunSeconds(3);
    EXPECT_TRUE(door.IsOpen());

    closer->OnMovingDetectorColliderExit(*closer->backRoomDetector, body);
    // The delay of 1 s runs from the last exit: the door is still open after 0.9 s and shut after
    // 1.1 s.
    RunSeconds(0.9f);
    EXPECT_TRUE(door.IsOpen());
    RunSeconds(0.2f);
    EXPECT_FALSE(door.IsOpen());
}

TEST_F(DoorTest, AutocloseIsNotHeldUpByABodyThatIsExcludedOrGone) {
    Door& door = AddDoor();
    DoorAutoclose* closer = nullptr;
    Scene::Build([&] { closer = &Content::AddAutoclose(door); });
    closer->autoCloseDelay = 1;
    MovementTracker& waiting = AddBody();
    MovementTracker& released = AddBody();
    for (MovementTracker* body : {&waiting, &released})
        closer->OnMovingDetectorColliderEnter(*closer->frontRoomDetector, *body);
    door.Open();
    // Longer than the delay, so both bodies have had their chance to hold the door before they
    // stop counting.
    RunSeconds(2);
    closer->AddTrackingExclusion(waiting);
    // Neither body sends an exit: one is excluded and the other destroyed, and the closer has to
    // drop both by itself.
    released.Node().Destroy();
    RunSeconds(1.5f);
    EXPECT_FALSE(door.IsOpen());
}

TEST_F(DoorTest, CameraOpensForAPlayerWhoIsAlreadyThereWhenItIsSwitchedOn) {
    Door& door = AddDoor();
    DoorAutoOpen* opener = nullptr;
    Scene::Build([&] { opener = &Content::AddAutoOpen(door); });
    // The entry is remembered while the opener is off, so switching it on acts on it without a new
    // one.
    opener->OnMovingDetectorColliderEnter(*opener->frontRoomDetector, AddBody());
    EXPECT_FALSE(door.IsOpen());
    opener->SetActive(true);
    EXPECT_TRUE(door.IsOpen());
}

class GameDoorsTest : public GameTest {};

// Prisoners find the door in their way among the container's doors, and only those are set up.
TEST_F(GameDoorsTest, TheContainerHoldsEveryDoorOfTheGame) {
    StartGame();
    std::vector<Door*> inScene = Scene::FindAll<Door>(Search::IncludeInactive);
    std::vector<Door*> contained = Game().doorContainer->doors;
    // Sorted by address, so order is of no matter, while a door that is absent or listed twice
    // still makes the lists differ.
    std::ranges::sort(inScene);
    std::ranges::sort(contained);
    EXPECT_FALSE(contained.empty());
    EXPECT_EQ(inScene, contained);
}

// A person goes by the words on the panel: a cell's lock reads as one, the kitchen's cage as a gate.
TEST_F(GameDoorsTest, EachLockIsTitledForItsDoor) {
    StartGame();
    std::map<std::string, int> titles;
    for (const Door* door : Game().doorContainer->doors) {
        const std::string& name = door->Node().Name();
        const std::string title = door->Locker().Title().Resolve();
        SCOPED_TRACE(name);
        ++titles[title];
        if (name == "Kitchen Cage Door") {
            EXPECT_EQ(title, "Gate lock");
        } else if (name.starts_with("Cell ") || name == "Holding Cell Door") {
            EXPECT_EQ(title, "Cell lock");
        } else {
            EXPECT_EQ(title, "Door lock");
        }
    }
    // A title that never occurred reads as 0 here, so a renamed cage door fails this check instead
    // of slipping into the last branch.
    EXPECT_EQ(titles["Gate lock"], 1);
    EXPECT_GT(titles["Cell lock"], 1);
}

} // namespace
