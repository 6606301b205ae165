/*
 * Checks the life of scene objects: hook order, delayed destruction, poses, component search,
 * templates, loads and errors. Recorders append each hook they receive to one list owned by the
 * fixture, and tests take that list after a load or some frames to compare the order across
 * objects. Scene changes are made directly, while frames are run to trigger start hooks, frame
 * hooks and pending destruction.
 */
#include <gmock/gmock.h>

#include "platform/core/Time.h"
#include "platform/scene/Template.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Hooks = std::vector<std::string>;

struct IMarked {
    virtual ~IMarked() = default;
};

struct Recorder final : Component, IMarked {
    explicit Recorder(Hooks& hooks) : hooks(hooks) {}

    void Note(const std::string& hook) {
        // Noted before the throw or the destruction, so a hook that fails still shows in the list.
        hooks.push_back(Node().Name() + " " + hook);
        if (hook == failsAt) throw std::runtime_error("failed at " + hook);
        if (hook == destroysAt) Node().Destroy();
    }

    void WhenCreated() override { Note("created"); }
    void WhenEnabled() override { Note("enabled"); }
    void WhenStarted() override { Note("started"); }
    void EachFrame(float) override { Note("frame"); }
    void WhenDisabled() override { Note("disabled"); }
    void WhenDestroyed() override { Note("destroyed"); }

    Hooks& hooks;
    std::string failsAt;
    std::string destroysAt;
};

class SceneTest : public EngineTest {
protected:
    Recorder& Add(const std::string& name, SceneObject* parent = nullptr) {
        return SceneObject::Create(name, parent).Add<Recorder>(_hooks);
    }
    // Empties the list as it returns it, so the next check sees only later hooks.
    Hooks Take() { return std::exchange(_hooks, {}); }

    Hooks _hooks;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(actual[axis], expected[axis], 1e-3f) << "axis " << axis;
}

TEST_F(SceneTest, ALoadRunsEveryCreationHookBeforeAnyStartHook) {
    Ref<Recorder> dormant;
    Scene::Register("Level", [&] {
        Add("a");
        // This takes effect although it is set after Add, because a load holds the creation hooks
        // back until its builder has returned. For the same reason "dormant" can be switched off
        // before it notes anything.
        Add("quitter").destroysAt = "created";
        dormant = Add("dormant");
        dormant->Node().SetActive(false);
        Add("b");
    });
    Scene::LoadNow("Level");
    // The quitter destroys itself when created, yet is still enabled. It gets no start hook, and
    // its disabled and destroyed hooks wait for the end of the next frame.
    EXPECT_THAT(Take(), ElementsAre("a created", "a enabled", "quitter created", "quitter enabled", "b created",
                                    "b enabled", "a started", "b started"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("a frame", "b frame", "quitter disabled", "quitter destroyed"));

    dormant->SetEnabled(false);
    dormant->Node().SetActive(true);
    // Activating the object creates the component, but being disabled itself it gets no enabled
    // hook.
    EXPECT_THAT(Take(), ElementsAre("dormant created"));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndSparesAChildMovedAway) {
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<SceneObject> stays = parent.AddChild("Stays");
    const Ref<SceneObject> leaves = parent.AddChild("Leaves");
    parent.Destroy();
    // The parent is only marked for destruction here, so a child that leaves before the frame ends
    // escapes it. Its own timer of 0.5 s then lets it live at 0.4 s and not at 0.6 s.
    leaves->SetParent(nullptr);
    leaves->DestroyAfter(0.5f);
    EXPECT_TRUE(stays);

    RunSeconds(0.4f);
    EXPECT_FALSE(stays);
    EXPECT_THAT(Scene::TopLevelObjects(), ElementsAre(leaves.Get()));
    RunSeconds(0.2f);
    EXPECT_FALSE(leaves);
}

TEST_F(SceneTest, PosesAreLeftHandedAndSurviveReparenting) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    ExpectNear(parent.Forward(), {1, 0, 0});
    SceneObject& child = parent.AddChild("Child", {0, 0, 1}, {20, 30, 40});
    // The local offset of 1 along z is doubled by the scale and turned to +x by the 90 degree yaw:
    // 1 + 2 = 3.
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.EulerAngles(), {20, 120, 40});

    // Looking at its own position gives no direction, and the rotation must stay as it was.
    child.LookAt(child.Position());
    child.SetParent(nullptr);
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.EulerAngles(), {20, 120, 40});
    ExpectNear(child.LocalScale(), Vec3(2));

    child.SetParent(&parent, KeepPose::Local);
    // The world position (3, 0, 0) is kept as the local one. Scaled it is 6 along the parent's x
    // axis, which the yaw turns to -z, hence (1, 0, -6).
    ExpectNear(child.Position(), {1, 0, -6});
    // A parent placed under its own child would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, ComponentsAreFoundByInterfaceInSiblingOrder) {
    SceneObject& root = SceneObject::Create("Root");
    Recorder& first = Add("first", &root);
    Recorder& second = Add("second", &root);
    // Moved to the front after being added last, so the search must follow sibling order and not
    // creation order.
    second.Node().SetSiblingIndex(0);
    EXPECT_THAT(root.FindAllInChildren<IMarked>(), ElementsAre(&second, &first));
    second.Node().SetActive(false);
    EXPECT_EQ(root.FindInChildren<IMarked>(), &first);
    // Find looks at the object itself, and the root carries no recorder.
    EXPECT_EQ(root.Find<IMarked>(), nullptr);
}

TEST_F(SceneTest, AnInstanceIsCreatedBeforeTheCallReturnsAndTheDormantCopyNever) {
    const Template thing = Template::Define("Thing", [this](SceneObject& root) {
        root.SetLocalPosition({0, 2, 0});
        root.Add<Recorder>(_hooks);
    });
    EXPECT_NE(thing.Dormant().Find<Recorder>(), nullptr);
    // The dormant copy holds its component, but no hook has run and it is not among the scene's
    // objects.
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(Scene::TopLevelObjects(), IsEmpty());

    ExpectNear(thing.Instantiate().Position(), {0, 2, 0});
    EXPECT_THAT(Take(), ElementsAre("Thing(Clone) created", "Thing(Clone) enabled"));
}

TEST_F(SceneTest, AnAsynchronousLoadWaitsAtNinetyPercentAndSparesKeptObjects) {
    int startUps = 0;
    Scene::SetStartUpHook([&] { ++startUps; });
    Scene::Register("Level", [] { SceneObject::Create("Floor"); });
    Scene::LoadNow("Level");
    const Ref<SceneObject> oldFloor = Scene::TopLevelObjects().front();
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    kept->KeepAcrossLoads();

    const auto loading = Scene::LoadAsync("Level");
    loading->allowActivation = false;
    RunSeconds(2);
    // With activation denied, loading stops at 0.9 and the old scene stays alive however long that
    // lasts.
    EXPECT_FLOAT_EQ(loading->progress, 0.9f);
    EXPECT_TRUE(oldFloor);

    loading->allowActivation = true;
    RunFrames();
    EXPECT_TRUE(loading->isDone && kept && !oldFloor);
    // Two loads have run, but the start-up hook only once.
    EXPECT_EQ(startUps, 1);
}

TEST_F(SceneTest, UpdatesGoOnAtTimeScaleZero) {
    Add("a");
    Time::SetScale(0);
    // Drops the created and enabled hooks, which ran inside Add because no load was in progress.
    Take();
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("a started", "a frame", "a frame"));
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_NEAR(Time::Real(), 2 / 60.0, 1e-6);
}

TEST_F(SceneTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOnButOneInAStartUpGetsOut) {
    Add("a").failsAt = "frame";
    Add("b");
    RunFrames();
    // The throw from "a" does not keep the later "b" from its frame hook.
    EXPECT_EQ(Take().back(), "b frame");
    EXPECT_THAT(TakeErrors(), ElementsAre("failed at frame"));
    EXPECT_EQ(Engine::ExceptionCount(), 1);

    Scene::Register("Broken", [this] { Add("c").failsAt = "started"; });
    // During a load the exception goes to the caller of LoadNow instead of ending in the log.
    EXPECT_THROW(Scene::LoadNow("Broken"), std::runtime_error);
}

TEST_F(SceneTest, AFieldThatContentForgotIsReportedByName) {
    struct Lamp final : Component {
        Required<SceneObject> bulb{"bulb"};
        Required<SceneObject> shade{"shade"};
    };
    // The callback sets the shade before the check is made, so the bulb is the one field reported.
    Spawn<Lamp>([](Lamp& lamp) { lamp.shade = lamp.Node(); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Lamp.bulb is not set")));
}

} // namespace
