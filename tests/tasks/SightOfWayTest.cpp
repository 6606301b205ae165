#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "content/prison/FloorPlan.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/math/Math.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/SceneObject.h"
#include "tests/playtest/player/Controls.h"
#include "tests/playtest/player/PlayedGame.h"
#include "tests/playtest/player/Sight.h"
#include "tests/playtest/player/SightOfWay.h"
#include "tests/playtest/player/Walker.h"
#include "tests/tasks/NeedScene.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/doors/Door.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/PrisonRoom.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/SecurityRoomController.h"
#include "world/rooms/ShowerRoomController.h"

namespace {

class SightOfWayTest : public NeedScene {
protected:
    /// Where he stands and which way he looks, and what he makes of it.
    void StandAt(Vec3 feet, Vec3 lookingAt) {
        Game().player->SetPosition(feet);
        Game().player->SetYaw(Math::YawOf(lookingAt - feet));
        Game().player->SetPitch(0);
        for (int look = 0; look < 4; ++look) {
            RunSeconds(0.3f);
            sight->Look();
        }
    }

    void SetUpSight() {
        std::optional<Playtest::PlayedGame> found = Playtest::PlayedGame::Find();
        ASSERT_TRUE(found);
        game.emplace(std::move(*found));
        sight.emplace(*game);
        way.emplace(*game, *sight);
    }

    std::optional<Playtest::PlayedGame> game;
    std::optional<Playtest::Sight> sight;
    std::optional<Playtest::SightOfWay> way;
};

// The way goes through doors as he last saw them: a shut door that he has not seen he takes for open, and one that he
// saw shut stays shut for him until he sees it open, whatever it has done meanwhile.
TEST_F(SightOfWayTest, HeGoesByTheDoorsAsHeLastSawThem) {
    StartWith(NeedsTypes::Book);
    SetUpSight();
    Door& door = Prison().ShowerRoomController().Door();
    // The shower room lies west of the hall.
    const Vec3 doorway = door.Node().Position();
    const std::optional<Vec3> inside = NavMesh::SamplePosition(doorway - Math::Right * 4.0f, 1);
    const std::optional<Vec3> before = NavMesh::SamplePosition(doorway + Math::Right * 2.5f, 1);
    ASSERT_TRUE(inside && before);
    const Vec3 yard{0, 0, -20}, south = yard - Math::Forward;
    door.Close();
    StandAt(yard, south);
    ASSERT_FALSE(NavMesh::CalculatePath(yard, *inside).IsComplete()) << "the shower room's door does not stand shut";

    const auto shutDoorOnTheWay = [&] {
        const std::optional<Playtest::PlannedWay> planned = way->WayTo(*inside);
        EXPECT_TRUE(planned);
        return planned && planned->shutDoor ? std::optional(*planned->shutDoor) : std::nullopt;
    };
    EXPECT_FALSE(shutDoorOnTheWay()) << "he knew of the shut door unseen";

    StandAt(*before, doorway);
    const std::optional<Playtest::DoorOnWay> seen = shutDoorOnTheWay();
    ASSERT_TRUE(seen) << "he saw the door shut and plans through it";
    EXPECT_TRUE(seen->door == Playtest::Aimable(door));
    EXPECT_TRUE(seen->willOpen);

    door.Open();
    StandAt(yard, south);
    EXPECT_TRUE(shutDoorOnTheWay()) << "he knew unseen that the door had opened";
    StandAt(*before, doorway);
    EXPECT_FALSE(shutDoorOnTheWay());
}

// Standing in the doorway of the exit corridor on the registry's side when its door swings shut, he still walks along
// the registry; only a way into the corridor goes through that door.
TEST_F(SightOfWayTest, AShutDoorBesideHimIsOnNoWayAlongItsOwnSide) {
    StartWith(NeedsTypes::Book);
    SetUpSight();
    Door& exit = Prison().RegistryRoomController().ExitDoor();
    exit.Close();
    const Vec3 doorway = exit.Node().Position(), intoTheRegistry = Math::Flat(-exit.Node().Forward());
    const std::optional<Vec3> feet = NavMesh::SamplePosition(doorway + intoTheRegistry * 0.4f, 0.3f);
    ASSERT_TRUE(feet);
    ASSERT_EQ(sight->RoomAt(*feet), &Prison().RegistryRoomController());
    StandAt(doorway + intoTheRegistry * 2.0f, doorway);
    ASSERT_TRUE(way->AsSeen(exit) && !way->AsSeen(exit)->isOpen);
    StandAt(*feet, doorway + intoTheRegistry * 4.0f);

    const std::vector<std::pair<Vec3, bool>> cases{
        {doorway + intoTheRegistry * 1.5f + Math::Forward * -2.3f, false},
        {doorway + intoTheRegistry * 4.0f, false},
        {doorway - intoTheRegistry * 3.0f, true},
    };
    for (const auto& [wanted, throughTheDoor] : cases) {
        const std::optional<Vec3> place = NavMesh::SamplePosition(wanted, 0.5f);
        ASSERT_TRUE(place);
        const std::optional<Playtest::PlannedWay> planned = way->WayTo(*place);
        ASSERT_TRUE(planned);
        EXPECT_EQ(planned->shutDoor.has_value(), throughTheDoor) << place->x << " " << place->z;
        if (planned->shutDoor) {
            EXPECT_TRUE(planned->shutDoor->door == Playtest::Aimable(exit));
        }
    }
}

// Whatever door he saw shut, from either side and from its doorway, a way goes through it for him exactly when it
// crosses the doorway, wherever it leads: to the far room, back to his own side, or round a corner.
TEST_F(SightOfWayTest, AWayGoesThroughAShutDoorExactlyWhenItCrossesTheDoorway) {
    StartWith(NeedsTypes::Book);
    SetUpSight();
    std::vector<Vec3> places;
    for (float x = -60; x <= 60; x += 2) {
        for (float z = -60; z <= 60; z += 2) {
            if (const std::optional<Vec3> place = NavMesh::SamplePosition({x, 0, z}, 0.5f)) places.push_back(*place);
        }
    }
    ASSERT_GT(places.size(), 100u);
    const auto crossesTheDoorway = [](const std::vector<Vec3>& corners, const Door& door) {
        const Vec3 middle = Math::Flat(door.Node().Position());
        const Vec3 across = Math::Normalized(Math::Flat(door.Node().Forward())), along{across.z, 0, -across.x};
        for (std::size_t index = 1; index < corners.size(); ++index) {
            const Vec3 a = Math::Flat(corners[index - 1]) - middle, b = Math::Flat(corners[index]) - middle;
            const float sideA = glm::dot(a, across), sideB = glm::dot(b, across);
            if (sideA * sideB >= 0) continue;
            const Vec3 crossing = a + (b - a) * (sideA / (sideA - sideB));
            if (std::abs(glm::dot(crossing, along)) < 1.5f) return true;
        }
        return false;
    };
    int sidesSeenShut = 0;
    for (Door* each : game->doors) each->Open();
    RunSeconds(1.5f);
    for (Door* door : game->doors) {
        door->Close();
        const Vec3 doorway = door->Node().Position(), across = Math::Flat(door->Node().Forward());
        for (const float side : {-1.0f, 1.0f}) {
            const std::optional<Vec3> before = NavMesh::SamplePosition(doorway + across * side * 2.0f, 0.5f);
            if (!before) continue;
            StandAt(*before, doorway);
            // One that opens again by itself as he comes up is never shut in his way.
            if (door->IsOpen()) continue;
            ASSERT_TRUE(way->AsSeen(*door) && !way->AsSeen(*door)->isOpen) << door->Node().Path();
            ++sidesSeenShut;
            for (const float depth : {0.4f, 2.0f}) {
                const std::optional<Vec3> feet = NavMesh::SamplePosition(doorway + across * side * depth, 0.3f);
                if (!feet) continue;
                StandAt(*feet, *feet + across * side);
                int wrong = 0;
                for (const Vec3& place : places) {
                    const std::optional<Playtest::PlannedWay> planned = way->WayTo(place);
                    if (!planned) continue;
                    std::vector<Vec3> corners{*feet};
                    corners.insert(corners.end(), planned->corners.begin(), planned->corners.end());
                    const bool through = crossesTheDoorway(corners, *door);
                    const bool heldUp = planned->shutDoor && planned->shutDoor->door == Playtest::Aimable(*door);
                    if (through == heldUp || ++wrong > 3) continue;
                    ADD_FAILURE() << door->Node().Path() << " from " << feet->x << " " << feet->z << " to " << place.x
                                  << " " << place.z << (through ? ": walks through it" : ": held up by it");
                }
            }
        }
        // He sees it open again, so that it holds up no way to the next one.
        door->Open();
        RunSeconds(1.5f);
        const std::optional<Vec3> before = NavMesh::SamplePosition(doorway + across * 2.0f, 0.5f);
        ASSERT_TRUE(before) << door->Node().Path();
        StandAt(*before, doorway);
        ASSERT_TRUE(way->AsSeen(*door) && way->AsSeen(*door)->isOpen) << door->Node().Path();
    }
    EXPECT_GT(sidesSeenShut, 20);
}

// While the book in the security room is marked, the way's footsteps stand in the open doorway of the registry; he
// takes them up, and once he is through, the way is lit at the security room's lock.
TEST_F(SightOfWayTest, HeFollowsTheFootstepsThroughTheDoorway) {
    StartWith(NeedsTypes::Book);
    ASSERT_TRUE(RunUntil([this] { return task && !task->OffScreenTargets().empty(); }, 30));
    SetUpSight();
    Door& registry = Prison().RegistryRoomController().Door();
    Door& security = Prison().SecurityRoomController().Door();
    security.Close();
    registry.Open();
    StandAt({-6, 0, -13}, registry.Node().Position());
    OffScreenTarget& footsteps = *registry.WayOffScreenTarget();
    ASSERT_TRUE(footsteps.IsVisible());
    ASSERT_TRUE(sight->IsLit(&footsteps));

    RandomStream random(1);
    Playtest::Controls controls(InputKind::Touch, [this] {
        RunFrames();
        sight->Look();
    });
    Playtest::Walker walker(*game, *sight, controls, random, [] { return false; });
    EXPECT_FALSE(walker.MarksTheWay(*security.OffScreenTarget()));
    ASSERT_TRUE(walker.MarksTheWay(footsteps));
    ASSERT_TRUE(walker.GoThrough(footsteps));
    EXPECT_EQ(sight->RoomAt(game->Feet()), &Prison().RegistryRoomController());
    RunSeconds(0.5f);
    EXPECT_FALSE(footsteps.IsVisible());
    EXPECT_TRUE(security.OffScreenTarget()->IsVisible());
}

// A newcomer beside the doorway of a room that he has not seen goes through it to what he wants in there, though the
// doorway's middle lies behind his shoulder and another door that leads somewhere new lies ahead of him, far off.
TEST_F(SightOfWayTest, ANewcomerBesideTheDoorwayOfTheRoomThatHeWantsGoesThroughIt) {
    namespace Plan = Content::FloorPlan;
    StartWith(NeedsTypes::Game);
    SetUpSight();
    const auto exitsTo = [this](Vec3 doorway) {
        return std::ranges::count_if(way->ExitsToUnseenRooms(), [&](const Playtest::ExitSeen& exit) {
            return glm::distance(exit.middle, Math::Flat(doorway)) < 0.5f;
        });
    };
    StandAt({10, 0, -5}, Plan::Casino.entrance.position + Vec3{0, 1, 0});
    ASSERT_EQ(exitsTo(Plan::Casino.entrance.position), 1) << "he has not seen the casino's door";
    const Vec3 doorway = Plan::Media.entrance.position;
    Prison().MediaRoomController().Door().Open();
    // Down the hall he sees the door, and beside it nothing of the room.
    StandAt(doorway + Vec3{-2, 0, -4}, doorway + Vec3{0, 1, 0});
    StandAt(doorway + Vec3{-0.4f, 0, -0.5f}, doorway + Vec3{-0.4f, 1, 4});
    const PrisonRoom& media = Prison().MediaRoomController();
    ASSERT_FALSE(sight->HasSeenRoom(&media)) << "he looked into the media room";
    ASSERT_EQ(exitsTo(doorway), 1) << "he has not seen the media room's door";
    const std::optional<Vec3> corner = NavMesh::SamplePosition({6.5f, 0, 19}, 1);
    ASSERT_TRUE(corner);
    ASSERT_EQ(sight->RoomAt(*corner), &media);
    const Vec3 feet = Math::Flat(game->Feet());
    ASSERT_GT(Math::Angle(Math::Flat(doorway) - feet, Math::Flat(*corner) - feet), 90)
        << "the doorway's middle does not lie behind his shoulder";

    RandomStream random(1);
    Playtest::Controls controls(InputKind::Touch, [this] {
        RunFrames();
        sight->Look();
    });
    Playtest::Walker newcomer(
        *game, *sight, controls, random, [] { return false; }, true);
    const double start = Time::Now();
    EXPECT_TRUE(newcomer.WalkTo(*corner));
    EXPECT_EQ(sight->RoomAt(game->Feet()), &media) << game->Feet().x << " " << game->Feet().z;
    EXPECT_LT(Time::Now() - start, 8) << "he went off to try another door first";
}

} // namespace
