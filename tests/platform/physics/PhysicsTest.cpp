/*
 * Puts shapes and bodies into a fresh scene and checks what rays and overlaps find, which trigger
 * and collision events are raised, how bodies fall and rest, and how a character walks. Objects
 * come from small helpers that give each a listener, whose notes are read and emptied after a few
 * frames. Queries are mostly made right after a change, without a frame in between, while events
 * and motion need frames or seconds to run first. Lists are compared in order, so the order of
 * creation and of events matters.
 */
#include <random>

#include <gmock/gmock.h>

#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RayBundle.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Recorder final : public Component, public ITriggerListener, public ICollisionListener {
public:
    // Leaves the list empty, so the next call returns only what was heard since this one.
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

    void OnTriggerEnter(Collider& other) override { _heard.push_back("enter " + other.Node().Name()); }
    void OnTriggerExit(Collider& other) override { _heard.push_back("exit " + other.Node().Name()); }
    void OnCollisionEnter(Collider& other) override { _heard.push_back("hit " + other.Node().Name()); }

private:
    std::vector<std::string> _heard;
};

class PhysicsTest : public EngineTest {
protected:
    static SceneObject& At(const std::string& name, Vec3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        // Heard() looks for this listener on the node, so an object made without At() cannot be
        // asked.
        object.Add<Recorder>();
        return object;
    }

    static BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size = Vec3(1)) {
        return At(name, position).Add<BoxCollider>(size);
    }

    static BoxCollider& Zone(const std::string& name, Vec3 position, Vec3 size = Vec3(2)) {
        BoxCollider& zone = Box(name, position, size);
        zone.SetTrigger(true);
        return zone;
    }

    static Rigidbody& Body(const std::string& name, Vec3 position, bool isKinematic, Vec3 size = Vec3(0.2f)) {
        return Box(name, position, size).Node().Add<Rigidbody>(isKinematic);
    }

    // Runs the frames in which events are delivered, then empties the list of this object alone.
    // The other side of the same event keeps its own, which is why two calls in a row can check
    // both sides.
    std::vector<std::string> Heard(const Component& by) {
        RunFrames(3);
        return by.Node().Get<Recorder>().Take();
    }
};

TEST_F(PhysicsTest, RaysHitEveryShapeNearestFirstAndHonourLayersAndActivity) {
    At("capsule", {0, 0.5f, 8}).Add<CapsuleCollider>(0.5f, 2);
    At("sphere", {0, 0, 5}).Add<SphereCollider>(0.5f).Node().SetLayer(3);
    BoxCollider& zone = Zone("zone", {0, 0, 2});
    const Ray ray{Vec3(0), Math::Forward};

    const auto hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 3u);
    // The near faces lie at 2 - 1 = 1, 5 - 0.5 = 4.5 and 8 - 0.5 = 7.5. They were created in the
    // opposite order, so the sorting is by distance.
    for (auto [index, distance] : {std::pair(0, 1.0f), {1, 4.5f}, {2, 7.5f}}) {
        EXPECT_NEAR(hits[index].distance, distance, 1e-4f);
        EXPECT_NEAR(hits[index].normal.z, -1, 1e-4f);
    }
    EXPECT_EQ(Physics::Raycast(ray, 10, LayerMask::Of({3}))->Node().Name(), "sphere");
    EXPECT_FALSE(Physics::Raycast(ray, 0.9f));
    EXPECT_EQ(Physics::Raycast({{0, 0, 2}, Math::Forward})->Node().Name(), "sphere") << "it starts inside the zone";
    zone.Node().SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray)->Node().Name(), "sphere");
}

// Rays cast together find what each would find alone, in the same order: a fan round a point, through a clutter of
// shapes on two layers and across several squares of the floor, and one ray that lies outside the bundle.
TEST_F(PhysicsTest, RaysInABundleHitWhatEachWouldAlone) {
    // The fixed seed gives the same clutter on each run, so a failure can be repeated.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-3, 3);
    for (int i = 0; i < 60; ++i) {
        const Vec3 place{across(random), across(random) / 3, 4 + across(random)};
        const std::string name = "thing " + std::to_string(i);
        if (i % 3 == 0)
            At(name, place).Add<BoxCollider>(Vec3(0.4f, 0.8f, 0.3f)).Node().SetEulerAngles({0, 30.0f * i, 0});
        if (i % 3 == 1) At(name, place).Add<SphereCollider>(0.3f).Node().SetLayer(3);
        if (i % 3 == 2) At(name, place).Add<CapsuleCollider>(0.2f, 1);
    }
    Box("floor", {0, -1.5f, 0}, {200, 0.2f, 200});
    std::vector<Ray> rays;
    for (int ring = 1; ring <= 4; ++ring) {
        for (int step = 0; step < 8; ++step) {
            const float angle = glm::radians(45.0f * static_cast<float>(step));
            rays.push_back(
                {{0, 0.2f, 0}, Vec3(0.1f * ring * std::cos(angle), 0.1f * ring * std::sin(angle) - 0.1f, 1)});
        }
    }
    rays.push_back({{0, 0.2f, 0}, Vec3(-1, 0.1f, 0.3f)});
    const LayerMask layers = LayerMask::Everything();
    // Four rings of eight steps make 32 rays, so the 33rd is left out here but is still asked of
    // the bundle below.
    const RayBundle bundle(std::span<const Ray>(rays).first(32), 9, layers);
    int hits = 0;
    for (const Ray& ray : rays) {
        const std::vector<RaycastHit> alone = Physics::RaycastAll(ray, 9, layers), together = bundle.RaycastAll(ray, 9);
        ASSERT_EQ(together.size(), alone.size());
        for (std::size_t i = 0; i < alone.size(); ++i) {
            EXPECT_EQ(together[i].collider, alone[i].collider);
            // Compared without tolerance: the bundle has to arrive at the very same floats as a
            // single ray.
            EXPECT_EQ(together[i].distance, alone[i].distance);
            EXPECT_EQ(together[i].point, alone[i].point);
        }
        hits += static_cast<int>(alone.size());
    }
    // Without this, a scene in which both ways find nothing would pass as well.
    EXPECT_GT(hits, 40) << "the rays pass through the clutter";
}

TEST_F(PhysicsTest, QueriesSeeANewParentAndPoseAtOnce) {
    BoxCollider& box = Box("box", {0, 0, 0}, {4, 1, 1});
    SceneObject& parent = At("parent", {10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    // Keeping the local pose makes the box jump to (10, 0, 0) and turn with its parent, so that
    // its long side runs along z from -2 to 2.
    box.Node().SetParent(&parent, KeepPose::Local);

    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1), IsEmpty());
    EXPECT_THAT(Physics::OverlapSphere({10, 0, 2.4f}, 0.5f), ElementsAre(&box));
    // The corner is at (10.5, 2), which is 0.4 away on both axes, or 0.57 in a straight line: more
    // than the radius of 0.5, though the sphere's own bounds reach past the corner.
    EXPECT_THAT(Physics::OverlapSphere({10.9f, 0, 2.4f}, 0.5f), IsEmpty()) << "only the bounds meet at the corner";
    EXPECT_NEAR(box.WorldBounds().Size().z, 4, 1e-4f);
}

TEST_F(PhysicsTest, QueriesFindWhatHasMovedFarOrIsLargeWhereItIsNow) {
    BoxCollider& box = Box("box", {0, 0, 0});
    SceneObject& cart = At("cart", {0, 0, 0});
    BoxCollider& load = Box("load", {0, 0, 0});
    load.Node().SetParent(&cart, KeepPose::Local);
    BoxCollider& floor = Box("floor", {0, -0.5f, 0}, {200, 1, 200});
    const auto around = [](Vec3 at) {
        std::vector<std::string> names;
        // The probe reaches from y -0.2 to 0.6, so it dips into the floor, whose top is at 0, and
        // into a unit box standing at the given place.
        for (const Collider* found : Physics::OverlapSphere(at + Vec3(0, 0.2f, 0), 0.4f))
            names.push_back(found->Node().Name());
        return names;
    };

    box.Node().SetPosition({30, 0, -30});
    // Moving does not change the order: found shapes still come as they were created.
    EXPECT_THAT(around({0, 0, 0}), ElementsAre("load", "floor"));
    EXPECT_THAT(around({30, 0, -30}), ElementsAre("box", "floor"));
    // Moved only through its parent, twice without being looked at in between.
    cart.SetPosition({-50, 0, 7});
    cart.SetPosition({-60, 0, 9});
    EXPECT_THAT(around({-50, 0, 7}), ElementsAre("floor"));
    EXPECT_THAT(around({-60, 0, 9}), ElementsAre("load", "floor"));
    EXPECT_THAT(around({90, 0, 90}), ElementsAre("floor"));

    // Enters the floor at x -100 after 400 metres and the load at x -60.5 after 439.5, which gives
    // the order below.
    const auto far = Physics::RaycastAll({{-500, -0.2f, 9}, Math::Right});
    ASSERT_EQ(far.size(), 2u) << "a long ray looks everywhere";
    EXPECT_EQ(far[0].collider, &floor);
    EXPECT_EQ(far[1].collider, &load);
    box.Node().SetActive(false);
    // Moved while switched off: it must stay unseen until it is switched on, and then be found at
    // the new place.
    box.Node().SetPosition({0, 0, 0});
    EXPECT_THAT(around({0, 0, 0}), ElementsAre("floor"));
    box.Node().SetActive(true);
    EXPECT_THAT(around({0, 0, 0}), ElementsAre("floor", "box")) << "switched on again, it comes last";
}

TEST_F(PhysicsTest, TriggersTellBothSidesOfEveryKindOfBody) {
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    // Spans z 0.4 to 1.4 and so overlaps the zone, but carries no body. The exact lists below show
    // that it raises nothing.
    Box("wall", {0, 0, 0.9f});
    Rigidbody& kinematic = Body("created inside", {0, 0, 0}, true);
    EXPECT_THAT(Heard(zone), ElementsAre("enter created inside"));
    EXPECT_THAT(Heard(kinematic), ElementsAre("enter zone"));
    kinematic.Node().SetPosition({9, 0, 0});
    EXPECT_THAT(Heard(zone), ElementsAre("exit created inside"));
    EXPECT_THAT(Heard(kinematic), ElementsAre("exit zone"));

    BoxCollider& sensor = Zone("sensor", {9, 0, 0}, Vec3(0.1f));
    // Attached where the body stands, the sensor keeps its place in the world and then travels
    // along. Being moved by a body, it enters the zone although both are triggers.
    sensor.Node().SetParent(&kinematic.Node());
    kinematic.Node().SetPosition({0, 0, -0.5f});
    EXPECT_THAT(Heard(zone), ElementsAre("enter created inside", "enter sensor"));
    // Neither this nor destroying the player below raises an exit in the zone, as the next lists
    // show.
    kinematic.Node().SetActive(false);

    auto& player = At("player", {-3, -1, -0.5f}).Add<CharacterController>();
    player.Move({3, 0, 0});
    EXPECT_THAT(Heard(zone), ElementsAre("enter player"));
    player.Node().Destroy();

    Body("thrown", {-1.5f, 0.5f, -0.5f}, false).SetVelocity({7, 0, 0});
    // At 7 metres a second the body covers 4.2 metres, from x -1.5 well past the zone's edge at 1,
    // so both events are noted before the list is read.
    RunSeconds(0.6f);
    EXPECT_THAT(Heard(zone), ElementsAre("enter thrown", "exit thrown"));
}

TEST_F(PhysicsTest, ABoxThatBecomesATriggerWhereABodyRestsTellsOfItAtOnce) {
    BoxCollider& box = Box("box", {0, 0, 0});
    Body("body", {0, 0, 0}, true);
    EXPECT_THAT(Heard(box), IsEmpty());
    // The second pass shows that the resting body is forgotten when the box stops being a trigger,
    // since it is entered anew without having moved.
    for (int time = 0; time < 2; ++time) {
        box.SetTrigger(true);
        EXPECT_THAT(Heard(box), ElementsAre("enter body"));
        // As when it is switched off.
        box.SetTrigger(false);
        EXPECT_THAT(Heard(box), IsEmpty());
    }
}

TEST_F(PhysicsTest, SwitchingOffRaisesNoExitAndSwitchingOnRaisesEnter) {
    BoxCollider& zone = Zone("zone", {0, 0, 0});
    Collider& body = Body("body", {0, 0, 0}, true).Node().Get<Collider>();
    // Throws away the first "enter body", which would otherwise turn up in the lists below.
    Heard(zone);
    // The zone is a trigger throughout, so it makes no difference to it whether the collider
    // inside is one too.
    for (bool isTrigger : {true, false}) {
        body.SetTrigger(isTrigger);
        EXPECT_THAT(Heard(zone), IsEmpty());
    }
    // It does not matter which of the two is switched: the zone hears no exit, and one new enter.
    for (Collider* switched : {&body, static_cast<Collider*>(&zone)}) {
        switched->SetEnabled(false);
        EXPECT_THAT(Heard(zone), IsEmpty());
        switched->SetEnabled(true);
        EXPECT_THAT(Heard(zone), ElementsAre("enter body"));
    }
}

TEST_F(PhysicsTest, ATeleportLeavesBeforeItEntersAndTheMatrixFilters) {
    Zone("there", {10, 0, 0});
    Zone("here", {0, 0, 0});
    // Fills the same space as "there", so only the switched-off pair of layers 0 and 5 keeps it
    // out of the list.
    Zone("other layer", {10, 0, 0}).Node().SetLayer(5);
    Physics::SetLayersMeet(0, 5, false);
    Rigidbody& body = Body("body", {0, 0, 0}, true);
    Heard(body);
    body.Node().SetPosition({10, 0, 0});
    // "there" was created before "here", so the exit does not come first merely by order of
    // creation.
    EXPECT_THAT(Heard(body), ElementsAre("exit here", "enter there"));
}

TEST_F(PhysicsTest, ABodyFollowsItsParentUntilItIsLetFallAndThenComesToRest) {
    Box("floor", {0, -0.5f, 0}, {80, 1, 60});
    SceneObject& hand = At("hand", {0, 1, 0});
    Rigidbody& body = Body("body", {0, 1, 0}, true);
    body.Node().SetParent(&hand);
    hand.SetPosition({5, 1, 0});
    RunSeconds(0.5f);
    // Exact, because a kinematic body is carried by its parent and neither falls nor drifts.
    EXPECT_EQ(body.Node().Position(), Vec3(5, 1, 0));

    body.SetKinematic(false);
    RunSeconds(4);
    // The body is 0.2 high, so its centre rests 0.1 above the floor's top at 0.
    EXPECT_NEAR(body.Node().Position().y, 0.1f, 0.01f);
    // Nothing was read before, so the list goes back to the start; only its first entry is fixed,
    // as further hits may follow.
    EXPECT_EQ(Heard(body).at(0), "hit floor");

    body.Node().SetPosition({7, 1, 0});
    RunSeconds(4);
    EXPECT_LT(glm::distance(body.Node().Position(), Vec3(7, 0.1f, 0)), 0.05f) << "a sleeping body is teleported too";
    body.mass = 2;
    // An impulse of 8 on a mass of 2 gives 4 metres a second. After 0.4 seconds that is 1.6 up,
    // less about 0.8 for gravity, from a start at 0.1: about 0.9.
    body.AddForce({0, 8, 0}, ForceMode::Impulse);
    RunSeconds(0.4f);
    EXPECT_NEAR(body.Node().Position().y, 0.9f, 0.1f);
}

TEST_F(PhysicsTest, ABodyFallsWhenWhatItLiesOnGoes) {
    BoxCollider& table = Box("table", {0, 0, 0});
    Rigidbody& body = Body("body", {0, 0.6f, 0}, false);
    // Long enough for the body to come to rest on the table, so that taking the table away has to
    // set it moving again.
    RunSeconds(4);
    table.Node().SetPosition({5, 0, 0});
    RunSeconds(1);
    EXPECT_LT(body.Node().Position().y, -2);
}

TEST_F(PhysicsTest, NothingThrownPassesThroughAThinWall) {
    Box("wall", {0, 0, 2}, {200, 100, 0.06f});
    std::vector<Rigidbody*> thrown;
    for (int index = 0; index < 30; ++index) {
        // The 0.011 between starts lets the cards reach the wall at different moments of a physics
        // step. They stand 2 metres apart, so they do not touch each other.
        thrown.push_back(&Body("card", {index * 2.0f, 0, index * 0.011f}, false, {0.09f, 0.06f, 0.01f}));
        thrown.back()->SetVelocity({0, 0, 7});
    }
    RunSeconds(1);
    // Unhindered, a card would be near z 7 by now, so staying below 2 means the wall stopped it.
    for (const Rigidbody* body : thrown) EXPECT_LT(body->Node().Position().z, 2);
}

class CharacterTest : public PhysicsTest {
protected:
    // Members are initialised before this body runs, so the player exists before the floor does.
    CharacterTest() { Box("floor", {0, -0.5f, 0}, {80, 1, 60}); }

    // Each step also presses down by 0.02, which keeps the player on the ground and takes him down
    // from a step. Walks add up: a call goes on from where the last one ended.
    Vec3 Walk(Vec3 step, int count) {
        for (int index = 0; index < count; ++index) player.Move(step - Vec3(0, 0.02f, 0));
        return player.Node().Position();
    }

    CharacterController& player = At("player", {0, 0, 0}).Add<CharacterController>();
};

TEST_F(CharacterTest, SlidesAlongAWallAndStopsInACorner) {
    Box("wall", {0, 1.5f, 1}, {40, 3, 0.1f});
    Box("end", {6, 1.5f, 0}, {0.1f, 3, 40});
    // A hundred steps of 0.05 give x 5. The wall's face is at 0.95, and the body keeps 0.3 from
    // it: 0.65.
    EXPECT_LT(glm::distance(Walk({0.05f, 0, 0.05f}, 100), Vec3(5, 0, 0.65f)), 0.01f);
    // A step of 2 is twenty times the thickness of the walls, yet must not carry him through; the
    // end wall's face at 5.95 leaves 5.65.
    EXPECT_LT(glm::distance(Walk({2, 0, 2}, 300), Vec3(5.65f, 0, 0.65f)), 0.01f);
    EXPECT_TRUE(player.IsGrounded());
}

TEST_F(CharacterTest, ClimbsAStepButNotABench) {
    Box("step", {0, 0.075f, 2}, {4, 0.15f, 2});
    Box("bench", {0, 0.225f, 5}, {4, 0.45f, 1});
    EXPECT_NEAR(Walk({0, 0, 0.05f}, 40).y, 0.15f, 1e-3f);
    // Five metres would lead to z 7. He walks off the step at 3, back down to the floor, and is
    // held by the bench: 4.5 - 0.3 = 4.2.
    const Vec3 end = Walk({0, 0, 0.05f}, 100);
    EXPECT_NEAR(end.y, 0, 1e-3f);
    EXPECT_NEAR(end.z, 4.2f, 0.05f);
}

TEST_F(CharacterTest, IsShovedAsideBySomebodyWhoWalksIntoItButNeverIntoAWall) {
    SceneObject& other = At("prisoner", {0.2f, 0.9f, 0});
    other.Add<CapsuleCollider>(0.3f, 1.8f);
    other.Add<Rigidbody>(true);
    // Two radii of 0.3 keep them 0.6 apart: 0.2 - 0.6 = -0.4. He is shoved there without a step of
    // his own.
    EXPECT_NEAR(Walk({0, 0, 0}, 20).x, -0.4f, 0.01f);
    EXPECT_NEAR(Walk({0.05f, 0, 0}, 20).x, -0.4f, 0.01f);
    EXPECT_NEAR(Walk({-0.05f, 0, 0}, 40).x, -2.4f, 0.02f);

    // Against a wall he is held where he stands, whoever walks into him.
    Box("wall", {-3.2f, 1.5f, 0}, {0.2f, 3, 40});
    player.Node().SetPosition({-2.8f, 0, 0});
    other.SetPosition({-2.6f, 0.9f, 0});
    // The wall's face at -3.1 plus his radius is where he stands. Making room for the other would
    // take him to -3.2, so he stays and they overlap.
    EXPECT_NEAR(Walk({0, 0, 0}, 20).x, -2.8f, 1e-3f);

    // Placed right over him, z -0.05 to 0.05: a shape he is already inside must let him walk out,
    // and 20 steps of 0.05 make a metre.
    Box("door", {-2, 1.2f, 0}, {2, 2.4f, 0.1f});
    EXPECT_GT(Walk({0, 0, 0.05f}, 20).z, 0.95f);
}

TEST_F(CharacterTest, KeepsWhatStandsAtHeadHeightAwayFromTheEyes) {
    Box("shelf", {0, 1.6f, 2}, {4, 0.4f, 1});
    // The shelf spans y 1.4 to 1.8 with its front at z 1.5. A distance of 0.3 gives 1.2 here, and
    // the head radius of 0.45 gives 1.05 below.
    EXPECT_NEAR(Walk({0, 0, 0.05f}, 40).z, 1.2f, 0.01f);
    player.headRadius = 0.45f;
    player.Node().SetPosition({});
    EXPECT_NEAR(Walk({0, 0, 0.05f}, 40).z, 1.05f, 0.01f);
    // Under the head, a low table lets him as close as his body does.
    Box("table", {6, 0.4f, 2}, {2, 0.8f, 1});
    player.Node().SetPosition({6, 0, 0});
    EXPECT_NEAR(Walk({0, 0, 0.05f}, 40).z, 1.2f, 0.01f);
    // Somebody, who may crowd him, meets his body alone.
    SceneObject& other = At("prisoner", {12, 0.9f, 2});
    other.Add<CapsuleCollider>(0.3f, 1.8f);
    other.Add<Rigidbody>(true);
    player.Node().SetPosition({12, 0, 0});
    // Two body radii before z 2 give 1.4. The head radius, still 0.45, would have held him at
    // 1.25.
    EXPECT_NEAR(Walk({0, 0, 0.05f}, 40).z, 1.4f, 0.01f);
}

} // namespace
