#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "content/items/Items.h"
#include "content/prison/FloorPlan.h"
#include "platform/core/Random.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"
#include "tests/player/PlayerTest.h"
#include "world/construction/BuildPin.h"
#include "world/doors/Locker.h"
#include "world/population/PrisonersGenerator.h"
#include "world/rewards/IncomeObject.h"
#include "world/rewards/StatueObject.h"

namespace {

using namespace Content::FloorPlan;

/// Neither the player nor what he throws may end up where play cannot go on.
class ReachTest : public PlayerTest {
protected:
    ReachTest() {
        for (NavObstacle* doorway : Scene::FindAll<NavObstacle>()) doorway->SetEnabled(false);
    }

    static bool CanWalkTo(Vec3 point) { return NavMesh::CalculatePath(Spot, point).IsComplete(); }

    /// The yard as often as all the other rooms together.
    Vec3 Anywhere() {
        const Room& room = random.Value() < 0.5f ? Yard : *WalledRooms[random.Range(0, Count(WalledRooms))];
        const auto place = NavMesh::SamplePosition(
            {random.Range(room.west, room.east), 0, random.Range(room.south, room.north)}, 0.5f);
        return place && CanWalkTo(*place) ? *place : Anywhere();
    }

    static bool CanBeAimedAt(const PickableObject& object) {
        const Vec3 center = object.colliderComponent->WorldCenter();
        for (float distance : {0.6f, 1.2f, 1.8f, 2.4f}) {
            for (float yaw = 0; yaw < 360; yaw += 30) {
                const auto feet =
                    NavMesh::SamplePosition(Math::Flat(center) + Math::Euler(0, yaw, 0) * Vec3(0, 0, distance), 0.3f);
                if (!feet) continue;
                const Vec3 eye = *feet + Vec3(0, 1.6f, 0);
                // What is only aimed at, a person or a bundle of money, does not stay in the way for good.
                auto hits = Physics::RaycastAll({eye, center - eye}, 3, ~GameLayers::IgnoredByAim);
                std::erase_if(hits, [](const RaycastHit& hit) { return hit.collider->IsTrigger(); });
                if (!hits.empty() && hits[0].Node().Layer() == GameLayers::Item && CanWalkTo(*feet)) return true;
            }
        }
        return false;
    }

    /// Once they have come to rest, each of them can be aimed at from where a person stands; then they are cleared.
    static void ExpectEachCanBeTakenAgain(const std::vector<PickableObject*>& thrown) {
        for (PickableObject* object : thrown) {
            const Vec3 at = object->Node().Position();
            EXPECT_TRUE(CanBeAimedAt(*object)) << at.x << ", " << at.y << ", " << at.z;
            object->Node().Destroy();
        }
    }

    RandomStream random{3};
};

TEST_F(ReachTest, AThrownParcelCanAlwaysBeTakenAgain) {
    for (int round = 0; round < 12; ++round) {
        std::vector<PickableObject*> parcels;
        for (int index = 0; index < 40; ++index) {
            auto& parcel = Template(ItemTemplates::Parcel).Instantiate<PickableObject>();
            parcel.Node().SetPosition(Anywhere() + Vec3(0, 2, 0));
            parcel.Throw(Math::Euler(random.Range(-80.0f, 20.0f), random.Range(0.0f, 360.0f), 0) * Math::Forward);
            parcels.push_back(&parcel);
        }
        RunSeconds(5);
        ExpectEachCanBeTakenAgain(parcels);
    }
}

TEST_F(ReachTest, WhatIsThrownAboutTheShowerRoomCanBeTakenAgain) {
    // A razor thrown from the doorway once came down in a gap between two cabinets in a corner, out of reach and out of
    // sight from anywhere, and the next shave waited for it for good.
    int thrown = 0;
    for (float z = Shower.south + 0.6f; z < Shower.north; z += 1.1f) {
        std::vector<PickableObject*> razors;
        for (float x = Shower.west + 0.6f; x < Shower.east + 0.5f; x += 1.1f) {
            const auto feet = NavMesh::SamplePosition({x, 0, z}, 0.3f);
            if (!feet || !CanWalkTo(*feet)) continue;
            for (float yaw = 0; yaw < 360; yaw += 45) {
                for (const float pitch : {-25.0f, 5.0f}) {
                    auto& razor = Template(ItemTemplates::Razor).Instantiate<PickableObject>();
                    razor.Node().SetPosition(*feet + Vec3(0, 1.4f, 0));
                    razor.Throw(Math::Euler(pitch, yaw, 0) * Math::Forward);
                    razors.push_back(&razor);
                }
            }
        }
        RunSeconds(4);
        ExpectEachCanBeTakenAgain(razors);
        thrown += Count(razors);
    }
    EXPECT_GT(thrown, 300);
}

TEST_F(ReachTest, WhatIsDroppedAtSomebodysFeetComesOutWhereItCanBeTakenAgain) {
    // Someone who stands still on a thing hides it from the aim for as long as he stands there; a parcel dropped at
    // the feet of the prisoner it was for once waited there for good.
    Prisoner& prisoner = BringPrisoner();
    RunSeconds(1);
    const Vec3 feet = prisoner.Node().Position();
    for (const Vec3& offset : {Vec3(0.1f, 0.6f, 0.05f), Vec3(0, 0.6f, 0), Vec3(-0.2f, 1.2f, -0.1f)}) {
        auto& parcel = Template(ItemTemplates::Parcel).Instantiate<PickableObject>();
        parcel.Node().SetPosition(feet + offset);
        parcel.FallDown();
        RunSeconds(2);
        ASSERT_LT(glm::distance(prisoner.Node().Position(), feet), 0.05f) << "he was to stand still";
        EXPECT_GT(glm::distance(Math::Flat(parcel.Node().Position()), Math::Flat(feet)), 0.6f);
        StandBefore(parcel);
        EXPECT_TRUE(CanWalkTo(parcel.Node().Position()));
        parcel.Node().Destroy();
    }
}

TEST_F(ReachTest, WhatIsDroppedBetweenTwoPeopleStandingCloseComesToRest) {
    // Two people a little more than a thing's way out apart: out from under one is under the other.
    auto& prisoners = Game().prisonersGenerator->Prisoners();
    ASSERT_GE(prisoners.size(), 2u);
    Prisoner& first = BringPrisoner();
    Prisoner& second = *prisoners.at(1);
    const Vec3 feet = first.Node().Position();
    second.Node().SetPosition(feet + Vec3(0.75f, 0, 0));
    RunSeconds(1);
    auto& parcel = Template(ItemTemplates::Parcel).Instantiate<PickableObject>();
    parcel.Node().SetPosition(first.Node().Position() + Vec3(0.1f, 0.6f, 0));
    parcel.FallDown();
    RunSeconds(2);
    std::vector<Vec3> seen;
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1);
        seen.push_back(parcel.Node().Position());
    }
    for (const Vec3& at : seen) EXPECT_LT(glm::distance(at, seen.front()), 0.05f) << "it goes to and fro";
    for (const Prisoner* body : {&first, &second}) {
        EXPECT_GT(glm::distance(Math::Flat(seen.back()), Math::Flat(body->Node().Position())), 0.5f);
    }
    parcel.Node().Destroy();
}

TEST_F(ReachTest, WhatComesOutFromUnderSomebodysFeetDoesNotGoIntoTheFurnitureBesideHim) {
    // Furniture is aimed at, but as solid as a wall to what lies on the floor.
    Prisoner& prisoner = BringPrisoner();
    RunSeconds(1);
    const Vec3 feet = prisoner.Node().Position();
    const Vec3 size{0.8f, 1.5f, 1.2f};
    const Vec3 middle = feet + Vec3(0.45f + size.x / 2, size.y / 2, 0);
    SceneObject& cupboard = SceneObject::Create("Cupboard");
    cupboard.SetPosition(middle);
    cupboard.Add<BoxCollider>(size);
    cupboard.SetLayer(GameLayers::Interactable);
    auto& parcel = Template(ItemTemplates::Parcel).Instantiate<PickableObject>();
    parcel.Node().SetPosition(feet + Vec3(0.1f, 0.3f, 0));
    parcel.FallDown();
    RunSeconds(2);
    const Vec3 at = parcel.Node().Position();
    const Vec3 inside = glm::abs(at - middle) - size / 2.0f;
    EXPECT_FALSE(inside.x < 0 && inside.y < 0 && inside.z < 0)
        << at.x - feet.x << ", " << at.y << ", " << at.z - feet.z;
    EXPECT_GT(glm::distance(Math::Flat(at), Math::Flat(feet)), 0.6f);
    EXPECT_LT(at.y, 0.4f) << "it is to stay on the floor";
    parcel.Node().Destroy();
    cupboard.Destroy();
}

TEST_F(ReachTest, WhatLiesOnTheFarSideOfBarsFromSomebodyLeaningOnThemStaysThere) {
    // His body reaches through the bars of a cell to a thing lying outside: out from under him is not into the cell.
    Prisoner& prisoner = BringPrisoner();
    RunSeconds(1);
    const Vec3 feet = prisoner.Node().Position();
    SceneObject& bars = SceneObject::Create("Bars");
    bars.SetPosition(feet + Vec3(0.28f, 1, 0));
    bars.Add<BoxCollider>(Vec3(0.05f, 2, 4));
    bars.SetLayer(GameLayers::Blocker);
    auto& parcel = Template(ItemTemplates::Parcel).Instantiate<PickableObject>();
    parcel.Node().SetPosition(feet + Vec3(0.42f, 0.2f, 0));
    parcel.FallDown();
    RunSeconds(2);
    EXPECT_GT(parcel.Node().Position().x, feet.x + 0.3f) << "it went through the bars";
    parcel.Node().Destroy();
    bars.Destroy();
}

TEST_F(ReachTest, RunningAndJumpingAboutNeverLeavesThePrison) {
    Press(Key::F2);
    Input::Inject::KeyDown(Key::W);
    Input::Inject::KeyDown(Key::LeftShift);
    FirstPersonController& player = *Game().player;
    for (int run = 0; run < 80; ++run) {
        player.SetPosition(Anywhere());
        player.SetYaw(random.Range(0.0f, 360.0f));
        for (int frame = 0; frame < 60; ++frame) {
            Input::Inject::KeyDown(Key::Space);
            Input::Inject::KeyUp(Key::Space);
            Engine::RunFrame(0.05f);
        }
        const Vec3 at = player.Node().Position();
        const auto isAround = [&](const Room* room) { return room->Box().Contains(Math::Flat(at)); };
        EXPECT_TRUE(at.y > -0.01f && (CanWalkTo(at) || std::ranges::any_of(WalledRooms, isAround)))
            << at.x << ", " << at.y << ", " << at.z;
    }
}

TEST_F(ReachTest, LocksAndPrisonersAreAimedAtFromNearlyThreeMetresAway) {
    FirstPersonController& player = *Game().player;
    const auto standAndAim = [&](const Component& thing, Vec3 target, float distance) {
        for (float yaw = 0; yaw < 360; yaw += 15) {
            const auto feet =
                NavMesh::SamplePosition(Math::Flat(target) + Math::Euler(0, yaw, 0) * Vec3(0, 0, distance), 0.1f);
            if (!feet || std::abs(glm::distance(Math::Flat(*feet), Math::Flat(target)) - distance) > 0.1f) continue;
            player.SetPosition(*feet);
            player.SetYaw(Math::YawOf(target - *feet));
            player.SetPitch(player.PitchTowards(target));
            RunFrames(2);
            if (AsObject(Hands().CurrentObject()) == &thing) return true;
        }
        return false;
    };
    for (Locker* lock : Scene::FindAll<Locker>()) {
        const Vec3 center = lock->Node().FindInChildren<Collider>()->WorldCenter();
        EXPECT_TRUE(standAndAim(*lock, center, 2.6f)) << lock->analyticsID;
    }
    Prisoner& prisoner = BringPrisoner();
    prisoner.Node().SetPosition(Spot + Vec3(2.6f, 0, 0));
    EXPECT_TRUE(standAndAim(prisoner.Interactor(), prisoner.Node().Position() + Vec3(0, 1.2f, 0), 2.6f));
}

TEST_F(ReachTest, NoBuildingSiteTakesTheAimFromALockInView) {
    // A site is aimed at by its pin. The arcade's box once stood over its whole plot, up to 2 m, before the wall beside
    // the media room's lock, and offered the arcade to a player who aimed at the lock.
    std::vector<Vec3> pins;
    for (const IncomeObject* site : Scene::FindAll<IncomeObject>()) pins.push_back(site->pinView->Position());
    for (const BuildPin* site : Scene::FindAll<BuildPin>()) pins.push_back(site->Node().Position());
    // Where a pin itself stands in the line of sight, taking it is fair.
    const auto isPinInTheWay = [&](Vec3 eye, Vec3 target) {
        return std::ranges::any_of(pins, [&](Vec3 pin) {
            const float share =
                std::clamp(glm::dot(pin - eye, target - eye) / glm::dot(target - eye, target - eye), 0.0f, 1.0f);
            return glm::distance(pin, eye + share * (target - eye)) < 0.45f;
        });
    };
    ASSERT_FALSE(pins.empty());
    FirstPersonController& player = *Game().player;
    const std::vector<Locker*> locks = Scene::FindAll<Locker>();
    ASSERT_FALSE(locks.empty());
    for (Locker* lock : locks) {
        const Collider* panel = lock->Node().FindInChildren<Collider>();
        const Vec3 center = panel->WorldCenter();
        // The places from which the lock was in view with no pin before it.
        int checked = 0;
        for (float distance : {1.0f, 1.5f, 2.0f, 2.5f}) {
            for (float yaw = 0; yaw < 360; yaw += 15) {
                const auto feet =
                    NavMesh::SamplePosition(Math::Flat(center) + Math::Euler(0, yaw, 0) * Vec3(0, 0, distance), 0.1f);
                if (!feet || std::abs(glm::distance(Math::Flat(*feet), Math::Flat(center)) - distance) > 0.1f ||
                    !CanWalkTo(*feet))
                    continue;
                player.SetPosition(*feet);
                player.SetYaw(Math::YawOf(center - *feet));
                player.SetPitch(player.PitchTowards(center));
                RunFrames(2);
                const Vec3 eye = Camera::Main()->Node().Position();
                auto hits = Physics::RaycastAll({eye, center - eye}, 3, ~GameLayers::IgnoredByAim);
                std::ranges::sort(hits, {}, &RaycastHit::distance);
                const auto seen = std::ranges::find_if(
                    hits, [&](const RaycastHit& hit) { return hit.collider == panel || !hit.collider->IsTrigger(); });
                if (seen == hits.end() || seen->collider != panel || isPinInTheWay(eye, center)) continue;
                ++checked;
                const IInteractableObject* aimed = Hands().CurrentObject();
                EXPECT_FALSE(dynamic_cast<const IncomeObject*>(aimed) || dynamic_cast<const BuildPin*>(aimed))
                    << lock->analyticsID << " from " << feet->x << ", " << feet->z << ": "
                    << hits.front().Node().Parent()->Name() << " took the aim";
            }
        }
        EXPECT_GT(checked, 0) << lock->analyticsID << " was in view from none of the places tried";
    }
}

TEST_F(ReachTest, TheStatueTakesTheAimOnlyOverItsPlinthNotBesideIt) {
    // Fighters and bullies stand on the plinth's base ring: a ray that passes there must reach them, not the statue.
    FirstPersonController& player = *Game().player;
    const StatueObject* statue = nullptr;
    for (StatueObject* each : Scene::FindAll<StatueObject>()) {
        if (each->Node().IsActive()) statue = each;
    }
    ASSERT_TRUE(statue);
    const auto aimFrom = [&](Vec3 feet, Vec3 target) {
        player.SetPosition(feet);
        player.SetYaw(Math::YawOf(target - feet));
        player.SetPitch(player.PitchTowards(target));
        RunFrames(2);
        return AsObject(Hands().CurrentObject());
    };
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat turn = Math::Euler(0, yaw, 0);
        const Vec3 back = turn * Vec3(0, 0, 2.6f);
        for (const float aside : {-1.0f, 1.0f}) {
            // Level at chest height, 1 m beside the statue's middle: where a person on the ring stands.
            const Vec3 beside = StatuePlace + turn * Vec3(aside, 0, 0);
            EXPECT_NE(aimFrom(beside + back, beside - back + Vec3(0, 1.2f, 0)), AsObject(statue))
                << yaw << " " << aside;
        }
        EXPECT_EQ(aimFrom(StatuePlace + back, StatuePlace + Vec3(0, 1.6f, 0)), AsObject(statue)) << yaw;
    }
}

} // namespace
