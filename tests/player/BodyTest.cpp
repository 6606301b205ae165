#include <cmath>

#include "characters/body/HeadRoom.h"
#include "characters/body/PrisonerAnimatorController.h"
#include "characters/prisoner/Prisoner.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "player/devices/MainGatesLever.h"
#include "tests/player/DrawnSurfaces.h"
#include "tests/player/PlayerTest.h"
#include "world/cells/Cell.h"
#include "world/doors/Door.h"
#include "world/doors/DoorInTheWay.h"

namespace {

/// The player's body is as solid to people and furniture as theirs is to him, and the camera stays out of them.
class BodyTest : public PlayerTest {
protected:
    BodyTest() { Press(Key::F2); }

    /// Where he is once he has walked that way for two seconds.
    Vec3 WalkFrom(Vec3 start, float yaw) {
        FirstPersonController& player = *Game().player;
        player.SetPosition(start);
        player.SetYaw(yaw);
        player.SetPitch(0);
        RunFrames(3);
        Input::Inject::KeyDown(Key::W);
        RunSeconds(2);
        Input::Inject::KeyUp(Key::W);
        RunFrames(3);
        return player.Node().Position();
    }

    static float Apart(Vec3 a, Vec3 b) { return glm::length(Math::Flat(a - b)); }
};

TEST_F(BodyTest, NeitherWalksThroughAPrisonerNorIsWalkedThrough) {
    Prisoner& prisoner = BringPrisoner();
    const Vec3 him = prisoner.Node().Position();
    // He walks east, into the prisoner, and stops short of him, body to body.
    EXPECT_LT(WalkFrom(him - Vec3(2, 0, 0), 90).x, him.x - 0.55f);

    // As if he had walked into the player.
    Game().player->SetPosition(him + Vec3(0.15f, 0, 0));
    RunSeconds(0.5f);
    EXPECT_GT(Apart(Game().player->Node().Position(), prisoner.Node().Position()), 0.55f);
}

// One who sits or lies is passed by everybody, as his body lets them through, but the camera stays out of his head.
// A standing one's head is kept out of too, as it leans out past his body.
TEST_F(BodyTest, KeepsTheEyesOutOfTheHeadOfAPrisonerWhoSitsAndLetsHimBePassed) {
    Prisoner& prisoner = BringPrisoner();
    PrisonerAnimatorController& animator = prisoner.AnimatorController();
    const HeadRoom* own = prisoner.Node().FindInChildren<HeadRoom>();
    ASSERT_NE(own, nullptr);
    for (const PrisonerAnimatorTrigger pose :
         {PrisonerAnimatorTrigger::SitingInBench, PrisonerAnimatorTrigger::Laying1, PrisonerAnimatorTrigger::Idle0}) {
        animator.SetTrigger(pose);
        RunFrames(2);
        EXPECT_TRUE(own->IsActiveAndEnabled()) << EnumName(pose);
    }

    // A seated head, as high as one is, in the player's way.
    const Vec3 him = Spot + Vec3(0, 0, 2);
    auto& head = Spawn<HeadRoom>();
    head.Node().SetPosition(him + Vec3(0, 1.27f, 0));
    const SceneObject& eyes = Camera::Main()->Node();
    const auto isOut = [&] { return glm::distance(eyes.Position(), head.Node().Position()) >= head.radius - 0.01f; };
    // Put where his eyes would be in the head, and walked into it.
    Game().player->SetPosition(him + Vec3(0.05f, 0, 0));
    RunFrames(3);
    EXPECT_TRUE(isOut());
    EXPECT_LT(WalkFrom(him - Vec3(2, 0, 0), 90).x, him.x);
    EXPECT_TRUE(isOut());
    // Beside it, he is passed as if it were not there.
    EXPECT_GT(WalkFrom(him + Vec3(-2, 0, head.radius + 0.05f), 90).x, him.x + 0.5f);
}

// Hair, a bun and a tall hat stand out past the head itself: the near plane cuts into none of them, seen from any side.
TEST_F(BodyTest, KeepsTheNearPlaneOutOfWhatIsDrawnOnAHead) {
    const Camera& camera = *Camera::Main();
    FirstPersonController& player = *Game().player;
    const auto nearestWhileWalkingAt = [&](const SceneObject& head) {
        float nearest = 1e9f;
        for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vec3 way = Math::Euler(0, yaw, 0) * Math::Forward;
            Vec3 start = head.Position() - way * 1.5f;
            start.y = 0;
            player.SetPosition(start);
            player.SetYaw(yaw);
            player.SetPitch(player.PitchTowards(head.Position()));
            RunFrames(3);
            Input::Inject::KeyDown(Key::W);
            for (int frame = 0; frame < 90; ++frame) {
                RunFrames();
                nearest = std::min(nearest, NearestDrawnSurface(camera).distance);
            }
            Input::Inject::KeyUp(Key::W);
            RunFrames(3);
        }
        return nearest;
    };

    // Seated, a head is passed by at the height of the eyes, and only its room keeps them out.
    Prisoner& prisoner = BringPrisoner();
    prisoner.AnimatorController().SetTrigger(PrisonerAnimatorTrigger::SitingInBench);
    RunFrames(2);
    const SceneObject& head = prisoner.Node().FindInChildren<HeadRoom>()->Node();
    SceneObject* hat = prisoner.Node().FindDescendant("HatsLasVegas");
    ASSERT_NE(hat, nullptr);
    for (const bool wearsHat : {false, true}) {
        hat->SetActive(wearsHat);
        EXPECT_GT(nearestWhileWalkingAt(head), NearPlaneReach(camera)) << (wearsHat ? "with" : "without") << " a hat";
    }
}

TEST_F(BodyTest, KeepsTheEyesClearOfMachinesAndFurniture) {
    struct Case {
        const char* what;
        Vec3 start;
        float yaw;
        /// Of the face that he walks up to, along his way.
        float face;
        /// The head's clearance above the body, the body's below it.
        float clearance;
    };
    // The popcorn cart's roof and the coffee machine's plot are at head height; a sofa is below it.
    for (const Case& c :
         {Case{"popcorn cart", {13.2f, 0, 20.5f}, 180, 18.95f, 0.45f},
          Case{"coffee machine", {-2, 0, 17.4f}, 270, -3.995f, 0.45f}, Case{"sofa", {7, 0, 21.5f}, 90, 8.75f, 0.3f}}) {
        const Vec3 end = WalkFrom(c.start, c.yaw);
        const float along = c.yaw == 90 || c.yaw == 270 ? end.x : end.z;
        EXPECT_NEAR(std::abs(along - c.face), c.clearance, 0.03f) << c.what;
        EXPECT_NEAR(end.y, 0, 0.01f) << c.what;
    }
}

// What sticks out of a wall or a gate at head height: the cell-gates lever and a locked cell's chains.
TEST_F(BodyTest, KeepsTheEyesOutOfTheGatesLeverAndACellsChains) {
    const MainGatesLever* lever = Scene::Find<MainGatesLever>();
    ASSERT_NE(lever, nullptr);
    const Door* lockedGate = nullptr;
    for (const Cell* cell : Scene::FindAll<Cell>()) {
        if (cell->cellDoor->lockDoorObject && cell->cellDoor->lockDoorObject->IsActive()) lockedGate = &*cell->cellDoor;
    }
    ASSERT_NE(lockedGate, nullptr);

    struct Case {
        const char* what;
        const SceneObject* thing;
        /// Along which it is walked up to.
        Vec3 way;
    };
    for (const Case& c : {Case{"lever", &lever->Node(), -Math::Flat(lever->Node().Forward())},
                          Case{"chains", &*lockedGate->lockDoorObject, Math::Flat(lockedGate->Node().Forward())}}) {
        Bounds drawn{Vec3(1e9f), Vec3(-1e9f)};
        for (const MeshRenderer* mesh : c.thing->FindAllInChildren<MeshRenderer>()) {
            drawn.Include(mesh->WorldBounds().min);
            drawn.Include(mesh->WorldBounds().max);
        }
        for (const float turn : {0.0f, 35.0f, -35.0f}) {
            const Vec3 way = Math::Euler(0, turn, 0) * Math::Normalized(c.way);
            Vec3 start = drawn.Center() - way * 2.5f;
            start.y = 0;
            WalkFrom(start, glm::degrees(std::atan2(way.x, way.z)));
            const Vec3 eye = Camera::Main()->Node().Position();
            EXPECT_GT(glm::distance(drawn.ClosestPoint(eye), eye), 0.2f) << c.what << " at " << turn;
        }
    }
}

// A door or a gate shut on him where he stands in its doorway, off its middle, puts him out to the side he stood on,
// clear of the leaf by his body's radius, and he walks on.
TEST_F(BodyTest, ADoorOrGateShutOnHimInItsDoorwayPutsHimOutOfIt) {
    Door* door = nullptr;
    for (Door* each : DoorInTheWay::Doors()) {
        if (!door || Apart(each->Node().Position(), {}) < Apart(door->Node().Position(), {})) door = each;
    }
    Door* gate = nullptr;
    for (Cell* cell : Scene::FindAll<Cell>()) {
        if (!cell->cellDoor->lockDoorObject || !cell->cellDoor->lockDoorObject->IsActive()) gate = &*cell->cellDoor;
    }
    ASSERT_NE(door, nullptr);
    ASSERT_NE(gate, nullptr);
    FirstPersonController& player = *Game().player;
    for (Door* shut : {door, gate}) {
        shut->SetLockedStatus(true, false);
        const Vec3 across = Math::Normalized(Math::Flat(shut->Node().Forward()));
        for (const float offset : {0.15f, -0.15f}) {
            shut->Open();
            RunSeconds(2);
            Vec3 start = shut->Node().Position() + across * offset;
            start.y = 0;
            player.SetPosition(start);
            player.SetYaw(glm::degrees(std::atan2(across.x, across.z)) + (offset > 0 ? 0.0f : 180.0f));
            player.SetPitch(0);
            RunFrames(3);
            shut->Close();
            RunSeconds(2);
            // From the middle of the leaf, which a gate has off its frame's.
            const auto side = [&] {
                return glm::dot(player.Node().Position() - shut->movableParts[0].Part().Position(), across);
            };
            const char* what = shut == door ? "door" : "gate";
            EXPECT_FALSE(shut->IsOpen()) << what;
            EXPECT_GT(side() * offset, 0) << what << " " << offset;
            EXPECT_GT(std::abs(side()), 0.3f) << what << " " << offset;
            EXPECT_NEAR(player.Node().Position().y, 0, 0.05f) << what << " " << offset;
            Input::Inject::KeyDown(Key::W);
            RunSeconds(1);
            Input::Inject::KeyUp(Key::W);
            RunFrames(3);
            EXPECT_GT(std::abs(side()), 1.0f) << what << " " << offset;
        }
    }
}

} // namespace
