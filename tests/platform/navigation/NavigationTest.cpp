/*
 * Bakes a small floor plan and walks agents through it, checking paths, closed doors, snapping,
 * avoidance and links over gaps. The fixture builds the rooms and bakes once; after that tests
 * switch the door on and off without baking again. Most checks run frames until the agents have
 * arrived or a time limit has passed, then compare positions with small tolerances. The crowd
 * tests also involve a bystander, a body that agents make way for but don't steer.
 */
#include "platform/core/Random.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr Vec3 South{0, 0, -4}, North{0, 0, 4};

/// Two rooms, joined by a doorway in the wall along the x axis.
class NavigationTest : public EngineTest {
protected:
    // The floor reaches from -8 to 8 with its surface at y 0. The wall pieces leave x -0.8 to 0.8
    // open, and the box above closes the gap from 2.4 up, so the opening has just the size of the
    // door. The door is a member and already exists here; it is switched off so that tests start
    // with the way open.
    NavigationTest() {
        Box({0, -0.1f, 0}, {16, 0.2f, 16});
        for (float side : {-1.0f, 1.0f}) Box({side * 4.4f, 1.8f, 0}, {7.2f, 3.6f, 0.2f});
        Box({0, 3, 0}, {1.6f, 1.2f, 0.2f});
        Box({5, 0.225f, 0.4f}, {2, 0.45f, 0.6f}).SetName("Bench");
        door.SetEnabled(false);
        NavMesh::Bake();
    }

    static SceneObject& Box(Vec3 center, Vec3 size) {
        return SceneObject::Create("Box").Add<BoxCollider>(size, center).Node();
    }

    NavAgent& Agent(Vec3 position) {
        return Spawn<NavAgent>([&](NavAgent& agent) { agent.Node().SetPosition(position); });
    }

    // While a path is still pending the remaining distance says nothing yet about the new target,
    // so that counts as not arrived.
    static bool HasArrived(const NavAgent* agent) {
        return !agent->IsPathPending() && agent->RemainingDistance() < 0.1f;
    }
    static float Distance(const NavAgent& agent, Vec3 point) { return glm::distance(agent.Node().Position(), point); }

    // Waits until the whole group has arrived at the same moment, and returns false if the time
    // runs out first.
    bool Arrive(const std::vector<NavAgent*>& agents, float seconds = 15) {
        return RunUntil([&] { return std::ranges::all_of(agents, HasArrived); }, seconds);
    }

    NavObstacle& door = SceneObject::Create("Door").Add<NavObstacle>(Vec3(1.6f, 2.4f, 0.2f));
};

TEST_F(NavigationTest, WalksRoundTheWallAtItsSpeedWithItsFeetOnTheFloor) {
    NavAgent& agent = Agent({-5, 0, -2});
    const NavPath path = agent.CalculatePath({-5, 0, 2});
    ASSERT_TRUE(path.IsComplete());
    // The two points are 4 apart in a straight line, but the wall between them forces the walk
    // through the doorway and back.
    EXPECT_NEAR(path.Length(), 10.4f, 0.5f);
    ASSERT_TRUE(agent.SetPath(path));
    EXPECT_NEAR(agent.RemainingDistance(), path.Length(), 0.01f);

    RunSeconds(1);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.speed, 0.01f);
    agent.SetStopped(true);
    const Vec3 stoppedAt = agent.Node().Position();
    RunSeconds(1);
    EXPECT_EQ(agent.Node().Position(), stoppedAt);
    EXPECT_NEAR(stoppedAt.y, 0, 0.005f);
    agent.SetStopped(false);
    EXPECT_TRUE(Arrive({&agent}, 4.8f));
    EXPECT_LT(Distance(agent, {-5, 0, 2}), 0.1f);

    agent.SetDestination(South);
    // Asked before any frame has run, the distance must already belong to the new target.
    // Otherwise code that polls it would take the walk for finished.
    EXPECT_GT(agent.RemainingDistance(), 5) << "never the last walk's 0";
    EXPECT_EQ(agent.CalculatePath({50, 0, 0}).status, NavPathStatus::Invalid);
}

TEST_F(NavigationTest, AClosedDoorMakesAWalkPartialUntilItOpens) {
    NavAgent& agent = Agent(South);
    agent.SetDestination(North);
    // The agent is on its way when the door shuts. Its status has to change at once, without a new
    // destination, and again when the door opens.
    RunSeconds(0.5f);
    door.SetEnabled(true);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    EXPECT_FALSE(Arrive({&agent}, 5));
    EXPECT_LT(agent.Node().Position().z, -0.3f);
    door.SetEnabled(false);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_TRUE(Arrive({&agent}));
}

TEST_F(NavigationTest, AnAgentCaughtInTheDoorwayIsPutOutOnTheNearerSide) {
    for (float z : {-0.2f, 0.0f, 0.2f}) {
        NavAgent& agent = Agent({0, 0, z});
        agent.SetDestination(North);
        door.SetEnabled(true);
        RunFrames();
        EXPECT_GT(std::abs(agent.Node().Position().z), 0.3f);
        // The product is negative if the agent ended up on the other side from where it stood. For
        // z 0 either side is fine.
        EXPECT_GE(agent.Node().Position().z * z, 0);
        door.SetEnabled(false);
        // The agents of earlier rounds remain at the target, so the later ones have to arrive at a
        // place already taken.
        EXPECT_TRUE(Arrive({&agent}));
    }
}

TEST_F(NavigationTest, ATargetOffTheMeshSnapsButNotAcrossAWallOrAClosedDoor) {
    // The back of the seat is nearer to the floor beyond the wall than to the floor in front of the bench.
    const Vec3 seat{5, 0.45f, 0.15f};
    const NavPath open = NavMesh::CalculatePath(South, seat);
    EXPECT_TRUE(open.IsComplete());
    // The bench ends at z 0.7. An end beyond 0.9 is on the floor before it, on the seat's own side
    // of the wall.
    EXPECT_GT(open.corners.back().z, 0.9f);

    door.SetEnabled(true);
    EXPECT_EQ(NavMesh::CalculatePath(South, seat).status, NavPathStatus::Partial);
    // Both points are inside the doorway, 0.15 to either side of the shut door. The one beyond it
    // must not snap back to the near side and so look reachable.
    EXPECT_EQ(NavMesh::CalculatePath(South, {0, 0, 0.15f}).status, NavPathStatus::Partial);
    EXPECT_TRUE(NavMesh::CalculatePath(South, {0, 0, -0.15f}).IsComplete());
}

TEST_F(NavigationTest, TheFloorPlanGoesThroughAShutDoorAndNamesTheDoorwaysCrossed) {
    for (const bool isShut : {false, true}) {
        door.SetEnabled(isShut);
        EXPECT_EQ(NavMesh::CalculatePath(South, North).IsComplete(), !isShut);
        const NavPath plan = NavMesh::CalculatePathThroughDoorways(South, North);
        ASSERT_TRUE(plan.IsComplete()) << isShut;
        // From z -4 to z 4 straight through the doorway is 8, whether the door is shut or not.
        EXPECT_NEAR(plan.Length(), 8, 0.1f);
        EXPECT_EQ(NavMesh::DoorwaysAlong(plan), std::vector<const NavObstacle*>{&door});
        // Beside the wall, on one side of it, the way crosses no doorway.
        EXPECT_EQ(NavMesh::DoorwaysAlong(NavMesh::CalculatePathThroughDoorways(South, {-5, 0, -2})).size(), 0u);
        // A target just beyond the shut door snaps to the floor behind it.
        EXPECT_GT(NavMesh::CalculatePathThroughDoorways(South, {0, 0, 0.15f}).corners.back().z, 0.1f);
    }
}

TEST_F(NavigationTest, ADisabledAgentLeavesItsObjectAloneAndSnapsWhenEnabled) {
    NavAgent& agent = Agent(North);
    agent.SetDestination(South);
    agent.SetEnabled(false);
    agent.Node().SetPosition({5, 0.45f, 0.3f});
    // Stopping and resetting a disabled agent must do no harm and must not pull its object off the
    // bench.
    agent.SetStopped(true);
    agent.ResetPath();
    RunSeconds(0.5f);
    EXPECT_EQ(Distance(agent, {5, 0.45f, 0.3f}), 0);

    agent.SetEnabled(true);
    // Enabling puts the agent on the nearest floor before the bench and starts it afresh, neither
    // stopped nor with its old path.
    EXPECT_LT(Distance(agent, {5, 0, 1.05f}), 0.15f);
    EXPECT_FALSE(agent.IsStopped() || agent.HasPath());

    agent.SetDestination(South);
    agent.Node().SetPosition({0, 0, -6});
    // The object was moved by hand after the destination was set. The distance has to be measured
    // from the new place, from z -6 to z -4.
    EXPECT_NEAR(agent.RemainingDistance(), 2, 0.01f);
}

// Everyone is on the line z 4: two walkers head for each other, with a standing agent and a
// bystander in their way. The smallest distance over all frames is kept, since a look at the end
// would miss a collision on the way.
TEST_F(NavigationTest, WalkersGoRoundThoseWhoStandAndEachOther) {
    NavAgent& standing = Agent({0, 0, 4});
    NavAgent& eastward = Agent({-6, 0, 4});
    NavAgent& westward = Agent({4, 0, 4});
    Spawn<NavBystander>().Node().SetPosition({-4, 0, 4});
    eastward.SetDestination({6, 0, 4});
    westward.SetDestination({-6, 0, 4});
    float nearest = 10;
    EXPECT_TRUE(RunUntil([&] {
        for (Vec3 other : {Vec3(0, 0, 4), Vec3(-4, 0, 4), westward.Node().Position()}) {
            nearest = std::min(nearest, Distance(eastward, other));
        }
        return HasArrived(&eastward) && HasArrived(&westward);
    }));
    EXPECT_GT(nearest, 0.45f);
    EXPECT_LT(Distance(standing, {0, 0, 4}), 0.01f);
}

// Each case sends a player from one point to another through standing agents. They must let him
// pass within the time, move neither too little nor too far, and return to their places once he
// stands still.
TEST_F(NavigationTest, ThoseWhoStandStepAsideForTheBystanderWhoWalksIntoThemAndBack) {
    struct Case {
        const char* where;
        std::vector<Vec3> standing;
        Vec3 from, to;
    };
    // The bench runs from z 0.1 to 0.7, and the wall's face is at z 0.1.
    const Case cases[] = {
        {"in the open, head on", {{-4, 0, 4}}, {-4, 0, 1.5f}, {-4, 0, 6.5f}},
        {"off his path", {{-4.3f, 0, 4}}, {-4, 0, 1.5f}, {-4, 0, 6.5f}},
        {"with the wall on the side he would take", {{-4, 0, 0.45f}}, {-6.5f, 0, 0.45f}, {-1.5f, 0, 0.45f}},
        {"before the bench", {{5, 0, 1.05f}}, {3, 0, 1.05f}, {7, 0, 1.05f}},
        {"in a row a place apart", {{-4.4f, 0, 4}, {-3.6f, 0, 4}}, {-4, 0, 1.5f}, {-4, 0, 6.5f}},
        {"in the doorway", {{0, 0, 0}}, {0, 0, -2.5f}, {0, 0, 2.5f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.where);
        std::vector<NavAgent*> agents;
        for (Vec3 place : test.standing) {
            agents.push_back(&Agent(place));
            // The capsule makes the agent solid for the player's body, so he gets stuck if it
            // doesn't step aside.
            agents.back()->Node().Add<CapsuleCollider>(0.3f, 1.75f, Vec3(0, 0.875f, 0));
        }
        SceneObject& player = SceneObject::Create("Player");
        player.SetPosition(test.from);
        auto& body = player.Add<CharacterController>();
        auto& bystander = player.Add<NavBystander>();
        const Vec3 way = Math::Normalized(test.to - test.from);
        RunFrames();
        // The places are taken after a frame has run, since the agents may have settled a little.
        // With a single agent both entries are the same.
        const Vec3 homes[] = {agents.front()->Node().Position(), agents.back()->Node().Position()};

        float farthest = 0;
        const bool hasPassed = RunUntil(
            [&] {
                // The agents learn of his walk from this velocity, so it is set along with the
                // move. The small downward part keeps him on the floor.
                bystander.velocity = way * 3.8f;
                body.Move(bystander.velocity / 60.0f + Vec3(0, -0.05f, 0));
                for (std::size_t index = 0; index < agents.size(); ++index) {
                    farthest = std::max(farthest, Distance(*agents[index], homes[index == 0 ? 0 : 1]));
                }
                // The product is his distance along the way, negative before the goal. He counts
                // as through when he is within 0.05 of it or past it, even if he was pushed
                // sideways.
                return glm::dot(player.Position() - test.to, way) > -0.05f;
            },
            6);
        EXPECT_TRUE(hasPassed) << "stuck at " << player.Position().x << ", " << player.Position().z;
        EXPECT_GT(farthest, 0.2f);
        EXPECT_LT(farthest, 2.5f);
        bystander.velocity = Vec3(0);
        RunSeconds(2);
        for (std::size_t index = 0; index < agents.size(); ++index) {
            EXPECT_LT(Distance(*agents[index], homes[index == 0 ? 0 : 1]), 0.01f) << "agent " << index;
            agents[index]->Node().Destroy();
        }
        // Player and agents are removed and a frame is run, so that nobody from this case stands
        // in the way of the next.
        player.Destroy();
        RunFrames();
    }
}

TEST_F(NavigationTest, AStandingAgentIgnoresABystanderWhoStandsOrWalksPast) {
    NavAgent& agent = Agent({-4, 0, 4});
    SceneObject& player = SceneObject::Create("Player");
    auto& bystander = player.Add<NavBystander>();
    // He stands 0.6 from the agent without a velocity, which is no reason to move.
    player.SetPosition({-4, 0, 3.4f});
    RunFrames();
    const Vec3 home = agent.Node().Position();
    RunSeconds(1);
    EXPECT_EQ(agent.Node().Position(), home);

    // He passes along x, so his way doesn't lead into the agent. The position is compared exactly,
    // because not even a small shift is allowed.
    bystander.velocity = {3.8f, 0, 0};
    for (int frame = 0; frame < 60; ++frame) {
        player.SetPosition(player.Position() + bystander.velocity / 60.0f);
        RunFrames();
    }
    EXPECT_EQ(agent.Node().Position(), home);
}

// Two agents are put closer together than their bodies allow. They must part without the first
// going far, and it must return when the second has walked off.
TEST_F(NavigationTest, ThoseWhoStandKeepABodysWidthApartAndGoBackWhenTheOtherLeaves) {
    struct Case {
        const char* how;
        Vec3 first, second;
    };
    const Case cases[] = {
        {"close", {-4, 0, 4}, {-3.8f, 0, 4.1f}},
        {"on one spot", {-4, 0, 4}, {-4, 0, 4}},
        {"against the wall", {-4, 0, 0.45f}, {-4, 0, 0.6f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.how);
        NavAgent& first = Agent(test.first);
        // The home is read before the second agent exists, so it is the place the first one chose
        // undisturbed.
        const Vec3 home = first.Node().Position();
        NavAgent& second = Agent(test.second);
        RunSeconds(1);
        EXPECT_GT(glm::distance(first.Node().Position(), second.Node().Position()), 0.57f);
        EXPECT_LT(glm::distance(first.Node().Position(), home), 0.6f);

        second.SetDestination({-4, 0, 7});
        EXPECT_TRUE(Arrive({&second}));
        RunSeconds(1);
        EXPECT_LT(Distance(first, home), 0.01f);
        first.Node().Destroy();
        second.Node().Destroy();
        RunFrames();
    }
}

TEST_F(NavigationTest, AllArriveAtOneSpotEvenPastARowThatBlocksTheDoorway) {
    // Three agents, 0.5 apart, fill an opening 1.6 wide, and a fourth already stands on the goal.
    // The walkers still have to get through and count as arrived close to it.
    for (float x : {-0.5f, 0.0f, 0.5f}) Agent({x, 0, 0});
    Agent(North);
    std::vector<NavAgent*> agents;
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        agents.push_back(&Agent({x, 0, -4}));
        agents.back()->SetDestination(North);
    }
    EXPECT_TRUE(Arrive(agents, 10));
}

// Crowds from 40 seeds cross from both sides at once, odd agents starting in the north and even
// ones in the south. A failure names its seed and agent.
TEST_F(NavigationTest, TwentyAgentsCrossOneDoorwayFromBothSides) {
    for (int seed = 0; seed < 40; ++seed) {
        RandomStream random(seed);
        const auto spot = [&](float side) {
            return Vec3(random.Range(-3.0f, 3.0f), 0, side * random.Range(1.5f, 5.0f));
        };
        std::vector<NavAgent*> agents;
        std::vector<Vec3> goals;
        for (int index = 0; index < 20; ++index) {
            const float side = index % 2 ? 1 : -1;
            agents.push_back(&Agent(spot(side)));
            // The range excludes 3, so the priorities are 0, 25 or 50 and ties are common among
            // twenty agents.
            agents.back()->avoidancePriority = random.Range(0, 3) * 25;
            agents.back()->SetDestination(goals.emplace_back(spot(-side)));
        }
        // Long frames must not make anybody circle his goal.
        const float frame = seed % 4 == 0 ? 0.1f : 1 / 60.0f;
        float seconds = 0;
        for (; seconds < 15 && !std::ranges::all_of(agents, HasArrived); seconds += frame) Engine::RunFrame(frame);
        for (int index = 0; index < 20; ++index) {
            // Two whose goals are closer than a body's width each make half the room, and a third may add his.
            float overlap = 0;
            for (int other = 0; other < 20; ++other) {
                const float apart = glm::length(Math::Flat(goals[index] - goals[other]));
                // With a radius of 0.3 and goals 0.4 apart this adds (0.6 - 0.4) / 2 = 0.1, so the
                // agent may end 0.21 from its goal. The sum reads positions of goals, not of
                // agents, because earlier agents have already been destroyed in this loop.
                if (other != index) overlap += std::max(0.0f, (agents[index]->radius * 2 - apart) / 2);
            }
            ASSERT_LT(Distance(*agents[index], goals[index]), 0.11f + overlap)
                << "seed " << seed << ", agent " << index;
            agents[index]->Node().Destroy();
        }
        RunFrames();
    }
}

TEST_F(NavigationTest, ALinkCrossesAGapByItselfOrByHand) {
    Box({13, -0.1f, 4}, {4, 0.2f, 4});
    SceneObject::Create("Link").Add<NavLink>(Vec3(7.5f, 0, 4), Vec3(11.5f, 0, 4));
    // The second floor begins at x 11, 3 beyond the edge of the first. Floor and link are new
    // since the fixture's bake, so the mesh has to be built again.
    NavMesh::Bake();
    NavAgent& agent = Agent(North);
    agent.SetDestination({13, 0, 4});
    EXPECT_TRUE(Arrive({&agent}));
    EXPECT_LT(Distance(agent, {13, 0, 4}), 0.1f);

    // Without the automatic crossing the agent waits at the link until it is told that the
    // crossing is done.
    agent.autoTraverseOffMeshLink = false;
    agent.SetDestination(North);
    EXPECT_FALSE(Arrive({&agent}, 10));
    ASSERT_TRUE(agent.IsOnOffMeshLink());
    // The agent now comes from the far side, so the link's end is the point given first when the
    // link was made. The link works in both directions.
    EXPECT_NEAR(agent.OffMeshLinkEnd().x, 7.5f, 0.1f);
    agent.CompleteOffMeshLink();
    EXPECT_TRUE(Arrive({&agent}));
}

} // namespace
