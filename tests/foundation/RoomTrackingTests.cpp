/*
 * Checks which room a moving body is held to be in, and which exits lead from one room to another.
 * The fixture is itself the observer: it owns one body with a tracker, records room changes in a
 * list and counts detector entries against exits. Tests lay rooms along the x axis, then set the
 * body down at chosen points and let frames run. The path test uses the rooms' exits alone and
 * moves nothing.
 */
#include <gmock/gmock.h>

#include "foundation/tracking/CellEntranceTracker.h"
#include "foundation/tracking/MovementTracker.h"
#include "foundation/tracking/MovingDetector.h"
#include "foundation/tracking/PrisonPathFinder.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/PrisonRoom.h"

using testing::ElementsAre;

namespace {

class TestRoom final : public PrisonRoom {
public:
    PrisonersCollectionArea* AddExit(PrisonRoom& target) {
        _areas.push_back(&Node().Add<PrisonersCollectionArea>());
        // Exits are kept in the order they are added, and the path test relies on that order to
        // settle a tie.
        _areas.back()->targetRoom = target;
        return _areas.back();
    }
};

class RoomTrackingTest : public EngineTest, public IMovementTrackerObserver, public IMovingDetectorColliderObserver {
protected:
    RoomTrackingTest() {
        AllowUnsetFields();
        body.SetPosition({-100, 0, 0});
        body.Add<SphereCollider>(0.1f);
        body.Add<Rigidbody>(true);
        tracker.AddObserver(this);
    }

    /// Its volume spans that stretch of the x axis.
    TestRoom& AddRoom(float from, float to) {
        return Spawn<TestRoom>([&](TestRoom& room) {
            // The box is centred on the middle of the stretch: AddRoom(8, 20) gives a width of 12
            // around x = 14.
            room.Node().Add<BoxCollider>(Vec3(to - from, 4, 4), Vec3((from + to) / 2, 0, 0)).SetTrigger(true);
            room.Node().Add<MovingDetectorCollider>().room = room;
        });
    }

    void WalkThrough(std::initializer_list<float> places) {
        for (float x : places) {
            // The body jumps from point to point, so a room lying between two of them is not
            // entered. The frames give the triggers time to notice each new position.
            body.SetPosition({x, 0, 0});
            RunFrames(3);
        }
    }

    void MovementTrackerOnRoomChanged(MovementTracker&, PrisonRoom& room) override { changes.push_back(&room); }
    void OnMovingDetectorColliderEnter(MovingDetector&, MovementTracker&) override { ++inside; }
    void OnMovingDetectorColliderExit(MovingDetector&, MovementTracker&) override { --inside; }

    SceneObject& body = SceneObject::Create("Body");
    MovementTracker& tracker = body.Add<MovementTracker>();
    std::vector<PrisonRoom*> changes;
    int inside = 0;
};

TEST_F(RoomTrackingTest, ABodyIsInTheRoomAheadFromTheDoorwayAndStaysInTheLastOne) {
    TestRoom &first = AddRoom(0, 10), &second = AddRoom(8, 20);
    tracker.Init(first);

    WalkThrough({5, 9});
    EXPECT_THAT(changes, ElementsAre(&first, &second));
    WalkThrough({15, 50});
    EXPECT_THAT(changes, ElementsAre(&first, &second));
}

TEST_F(RoomTrackingTest, ARoomInAVacatedPositionWaitsForTheOneAboveIt) {
    TestRoom &first = AddRoom(0, 10), &second = AddRoom(8, 20), &third = AddRoom(18, 30);

    // At 9 the body is in both first and second, and second takes over at once. At 15 it has left
    // first. At 19 it is in second and third, yet second stays current until 25, where third alone
    // is left.
    WalkThrough({5, 9, 15, 19});
    EXPECT_EQ(tracker.CurrentRoom(), &second);
    WalkThrough({25});
    EXPECT_THAT(changes, ElementsAre(&first, &second, &third));
}

TEST_F(RoomTrackingTest, ABodyWithTwoCollidersCountsOnce) {
    AddRoom(0, 10).Node().Get<MovingDetector>().AddObserver(this);
    // With two colliders entering the same volume, counting contacts would give 2 instead of 1.
    body.Add<SphereCollider>(0.2f);
    auto& entrance = body.Add<CellEntranceTracker>();

    WalkThrough({5});
    EXPECT_EQ(inside, 1);
    EXPECT_TRUE(entrance.IsInsideCell());
    WalkThrough({50});
    EXPECT_EQ(inside, 0);
    EXPECT_FALSE(entrance.IsInsideCell());
}

TEST_F(RoomTrackingTest, ThePathIsTheFirstOfTheShortest) {
    TestRoom &start = AddRoom(0, 1), &left = AddRoom(0, 1), &right = AddRoom(0, 1), &goal = AddRoom(0, 1);
    auto* toLeft = start.AddExit(left);
    start.AddExit(right);
    left.AddExit(start);
    left.AddExit(right);
    right.AddExit(goal);
    auto* toGoal = left.AddExit(goal);

    // Two routes have two steps, by left and by right. The one by left wins because start's exit
    // to it was added first, although right got its exit to goal earlier. The exit from left back
    // to start makes a loop that the search must survive.
    EXPECT_THAT(PrisonPathFinder::FindPath(&start, &goal), testing::Optional(ElementsAre(toLeft, toGoal)));
    // Being there already is an empty path, which differs from the missing path returned when goal
    // has no exits or the start is null.
    EXPECT_THAT(PrisonPathFinder::FindPath(&goal, &goal), testing::Optional(testing::IsEmpty()));
    EXPECT_FALSE(PrisonPathFinder::FindPath(&goal, &start));
    EXPECT_FALSE(PrisonPathFinder::FindPath(nullptr, &start));
}

} // namespace
