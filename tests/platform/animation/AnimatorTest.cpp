/*
 * Steps an Animator through small clip sets written as JSON and compares poses, states and the
 * order of events. A trigger or a Play call starts a clip, RunFrames moves it on by a sixtieth of
 * a second per frame, and the Heard listener notes event arguments in a list that is compared as a
 * whole. The last tests turn to canvas properties, mistakes in content, eyes and limbs.
 */
#include <gmock/gmock.h>

#include "platform/animation/Animator.h"
#include "platform/animation/EyeAnimator.h"
#include "platform/animation/LimbSolver.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/storage/Json.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The default completion also calls Heard, with the clip's name, so a finished Rise adds "Rise"
// after "end". Spin takes over the keys and events of Rise. The empty key [1] in Sink only sets
// the length, and the pose before it holds.
constexpr const char* Shared = R"({
  "defaults": {"ease": "Linear", "completion": "Heard"},
  "poses": {"out": {"ArmR.pos": [1, 2, 0], "ArmR.ry": 30}},
  "clips": {
    "Rise": {"keys": [[0, {"ArmR.y": 0}], [1, {"ArmR.y": 1}]], "events": [[0, "Heard", "start"], [0.5, "Heard", "half"], [1, "Heard", "end"]]},
    "Spin": {"like": "Rise", "loop": true, "trigger": "SpinTrigger"},
    "Sink": {"blend": 0.5, "keys": [[0, {"ArmR.y": -1}], [1]]},
    "Hop": {"next": "Spin", "keys": [[0], [0.1]]},
    "Out": {"keys": [[0, "out"]]},
    "Other": {"like": "Out", "mirror": true},
    "Grin": {"layer": 1, "keys": [[0, {"ArmR.y": 5}], [0.5]]}
  }
})";

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Scene::Build([&] {
            right = &root.AddChild("ArmR");
            left = &root.AddChild("ArmL");
            animator = &root.Add<Animator>(Clips::Parse(Shared));
        });
        animator->Listen("Heard", {this, &AnimatorTest::Hear});
    }

    void Hear(const std::string& argument) {
        // Noted before the test's own handler runs, so events that the handler sets off come later
        // in the list.
        heard.push_back(argument);
        if (onHeard) onHeard(argument);
    }

    float Height() const { return right->LocalPosition().y; }

    SceneObject& root = SceneObject::Create("Root");
    SceneObject *right = nullptr, *left = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> heard;
    std::function<void(const std::string&)> onHeard;
};

TEST_F(AnimatorTest, AClipPlaysOnceHoldsItsLastPoseAndRestarts) {
    animator->SetTrigger("Rise");
    EXPECT_THAT(heard, IsEmpty());
    RunFrames(30);
    EXPECT_NEAR(Height(), 0.5f, 1e-3f);
    RunFrames(120);
    EXPECT_EQ(Height(), 1);
    // 30 and 120 frames are 2.5 seconds of a clip that lasts one: the time runs on past 1 while
    // the pose stays at the end.
    EXPECT_NEAR(animator->NormalizedTime(), 2.5f, 1e-3f);
    EXPECT_THAT(heard, ElementsAre("start", "half", "end", "Rise"));

    animator->SetTrigger("Rise");
    EXPECT_EQ(animator->NormalizedTime(), 0);
    RunFrames(15);
    EXPECT_NEAR(Height(), 0.25f, 1e-3f);
}

TEST_F(AnimatorTest, ALongFrameLosesNoEventOfAnyCycle) {
    // 0.09 seconds at speed 25 are 2.25 cycles in a single frame: two full rounds of events, each
    // closed by the completion, and the start of a third.
    animator->speed = 25;
    animator->SetTrigger("SpinTrigger");
    Engine::RunFrame(0.09f);
    EXPECT_EQ(animator->StateName(), "Spin");
    EXPECT_THAT(heard, ElementsAre("start", "half", "end", "Spin", "start", "half", "end", "Spin", "start"));
}

TEST_F(AnimatorTest, TheLastTriggerThatWasNotResetWinsAndAllAreConsumed) {
    for (const char* trigger : {"Rise", "Sink", "Hop"}) animator->SetTrigger(trigger);
    animator->ResetTrigger("Hop");
    RunSeconds(2);
    // Hop was reset and Sink was set after Rise, so Sink plays. A Rise left waiting would add its
    // own events to the list.
    EXPECT_THAT(heard, ElementsAre("Sink"));
}

TEST_F(AnimatorTest, AnInterruptedClipFiresNothingMoreWhileItBlendsOut) {
    onHeard = [&](const std::string& event) {
        if (event == "end") animator->SetTrigger("Sink");
    };
    animator->SetTrigger("Rise");
    RunFrames(75);
    // "end" comes after 60 frames, so Sink has had 15, half of its 0.5 second blend: halfway
    // between 1 and -1 is 0.
    EXPECT_NEAR(Height(), 0, 0.01f);
    RunSeconds(1);
    EXPECT_THAT(heard, ElementsAre("start", "half", "end", "Sink"));
}

TEST_F(AnimatorTest, DeactivationResetsEvenFromAHandlerAndATriggerSetAtActivationSurvives) {
    onHeard = [&](const std::string& event) {
        if (event != "end") return;
        animator->SetTrigger("Sink");
        // Switches the object off while the animator is still sending events. The trigger set just
        // before must be dropped with the clip, so nothing plays when the object comes back.
        root.SetActive(false);
    };
    animator->SetTrigger("Rise");
    RunSeconds(1.5f);
    root.SetActive(true);
    RunSeconds(1.5f);
    EXPECT_EQ(animator->StateName(), "");
    EXPECT_THAT(heard, ElementsAre("start", "half", "end"));

    root.SetActive(false);
    animator->SetTrigger("Hop");
    root.SetActive(true);
    // Hop lasts 0.1 seconds, or 6 frames, so by the eighth its next clip has taken over.
    RunFrames(8);
    EXPECT_EQ(animator->StateName(), "Spin");
}

TEST_F(AnimatorTest, ADisabledAnimatorLeavesItsTargetsAlone) {
    // Starting at 0.75 passes over the events at 0 and 0.5, and one frame doesn't reach the one at
    // 1.
    animator->Play("Spin", 0.75f);
    RunFrames();
    animator->SetEnabled(false);
    right->SetLocalPosition({0, 9, 0});
    RunSeconds(1);
    EXPECT_EQ(Height(), 9);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(AnimatorTest, ASecondLayerOverridesByItsWeightAndInterruptsNothing) {
    animator->SetTrigger("Rise");
    animator->SetTrigger("Grin");
    RunSeconds(1.2f);
    EXPECT_EQ(animator->StateName(), "Rise");
    // Each layer takes its own trigger, so both clips run. At 0.5 seconds both have an event due,
    // and the lower layer goes first.
    EXPECT_THAT(heard, ElementsAre("start", "half", "Grin", "end", "Rise"));
    // The base layer holds 1 and Grin 5, so a weight of 0.5 gives 1 + 0.5 * 4 = 3.
    for (auto [weight, height] : {std::pair(1.0f, 5.0f), {0.5f, 3.0f}, {0.0f, 1.0f}}) {
        animator->SetLayerWeight(1, weight);
        RunFrames();
        EXPECT_FLOAT_EQ(Height(), height);
    }
}

// A turn is worked out again only when its angles change: one held still stays put, and one that moves on, or comes
// back to angles that it had before, follows them at once.
TEST_F(AnimatorTest, ATurnFollowsItsAnglesWhetherHeldOrMoving) {
    SceneObject& arm = SceneObject::Create("Arm");
    SceneObject* bone = nullptr;
    Animator* turner = nullptr;
    Scene::Build([&] {
        bone = &arm.AddChild("Bone");
        turner = &arm.Add<Animator>(Clips::Parse(R"({
          "defaults": {"ease": "Linear", "blend": 0},
          "clips": {
            "Swing": {"keys": [[0, {"Bone.ry": 0}], [1, {"Bone.ry": 90}]]},
            "Back": {"keys": [[0, {"Bone.ry": 90}], [1, {"Bone.ry": 0}]]}
          }
        })"));
    });
    const auto yaw = [&] { return bone->LocalEulerAngles().y; };
    turner->SetTrigger("Swing");
    RunFrames(30);
    EXPECT_NEAR(yaw(), 45, 0.5f);
    RunFrames(60);
    EXPECT_NEAR(yaw(), 90, 0.01f);
    RunFrames(10);
    EXPECT_NEAR(yaw(), 90, 0.01f);
    turner->SetTrigger("Back");
    RunFrames(30);
    EXPECT_NEAR(yaw(), 45, 0.5f);
    RunFrames(60);
    EXPECT_NEAR(yaw(), 0, 0.01f);
    turner->SetTrigger("Swing");
    RunFrames(30);
    EXPECT_NEAR(yaw(), 45, 0.5f);
}

TEST_F(AnimatorTest, AMirroredClipMovesTheOtherSide) {
    animator->SetTrigger("Other");
    RunFrames();
    // Out puts ArmR at x 1 with a turn of 30. Mirrored, ArmL goes to x -1 and turns by -30, read
    // back as 330.
    EXPECT_EQ(left->LocalPosition(), Vec3(-1, 2, 0));
    EXPECT_NEAR(left->LocalEulerAngles().y, 330, 0.01f);
    EXPECT_EQ(right->LocalPosition(), Vec3(0));
}

TEST_F(AnimatorTest, ClipsDriveTheCanvas) {
    SceneObject& card = SceneObject::Create("Card");
    auto& group = card.Add<CanvasGroup>();
    auto& bar = card.AddChild("Bar").Add<Image>();
    bar.Rectangle().SetAnchoredPosition({10, 20});
    card.Add<Animator>(Clips::Parse(R"({"start": "Hide", "clips": {
      "Show": {"keys": [[0, {"alpha": 0, "Bar.fill": 0.25, "Bar.color": "#FF0000", "Bar.shiftY": 100, "Bar.active": false}],
                        [1, {"alpha": 1, "Bar.fill": 1, "Bar.color": "#FFFFFF", "Bar.shiftY": 0, "Bar.active": true}]]},
      "Hide": {"like": "Show", "reverse": true, "length": 0.5}}})"));
    // Hide is the start clip and needs no trigger. It plays Show backwards in 0.5 seconds, so 15
    // frames are the middle and 30 the end.
    RunFrames(15);
    EXPECT_NEAR(group.Alpha(), 0.5f, 0.01f);
    EXPECT_TRUE(bar.Node().IsActive());
    RunFrames(15);
    EXPECT_EQ(bar.FillAmount(), 0.25f);
    EXPECT_EQ(bar.GetColor(), Color::Hex(0xFF0000));
    // shiftY is added to the bar's own place: 20 + 100 = 120.
    EXPECT_EQ(bar.Rectangle().AnchoredPosition(), Vec2(10, 120));
    EXPECT_FALSE(bar.Node().IsActive());
}

TEST_F(AnimatorTest, MistakesInContentAreReportedByName) {
    animator->SetTrigger("Fly");
    animator->Listen("Landed", {this, [] {}});
    SceneObject::Create("Armless").Add<Animator>(Clips::Parse(R"({"clips": {"A": {"keys": [[0, {"Wing.y": 1}]]}}})"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fly"), HasSubstr("Landed"), HasSubstr("Wing")));

    // Unlike the mistakes above, these stop the parse: an unknown pose, an unknown property, keys
    // out of order, a missing next clip and a misspelt field.
    for (const char* clip : {R"({"keys": [[0, "nopose"]]})", R"({"keys": [[0, {"A.wobble": 1}]]})",
                             R"({"keys": [[1], [0]]})", R"({"next": "Nowhere"})", R"({"lop": true})"}) {
        EXPECT_THROW(Clips::Parse(std::string(R"({"clips": {"A": )") + clip + "}}"), JsonError) << clip;
    }
}

TEST_F(AnimatorTest, EyesBlinkStayShutWhenToldAndSteadyTheirGaze) {
    auto& eyes = Spawn<EyeAnimator>([&](EyeAnimator& made) { made.pupils = left; });
    EXPECT_TRUE(RunUntil([&] { return eyes.Openness() == 0; }));
    EXPECT_TRUE(RunUntil([&] { return eyes.Openness() == 1 && left->LocalPosition() != Vec3(0); }));

    eyes.SetMinimumOpenness(0);
    eyes.SetMovementAmount(0);
    RunSeconds(0.5f);
    // Here RunUntil has to give up: the eyes stay shut and the pupils centred for as long as it
    // waits.
    EXPECT_FALSE(RunUntil([&] { return eyes.Openness() > 0 || left->LocalPosition() != Vec3(0); }));
}

TEST_F(AnimatorTest, ALimbReachesItsEndBentOrStretched) {
    SceneObject& foot = root.AddChild("Foot");
    root.Add<LimbSolver>().limbs = {
        {.upper = right, .lower = left, .end = &foot, .joint = {0, 1, 0}, .boneLength = 0.5f}};
    // Two bones of 0.5 start from the joint at height 1. The first two places are 0.6 and about
    // 0.51 away, so the limb bends; the third is about 1.51 away, so it has to stretch.
    for (Vec3 place : {Vec3(0, 0.4f, 0), Vec3(0.3f, 0.9f, 0.4f), Vec3(0, -0.5f, 0.2f)}) {
        foot.SetLocalPosition(place);
        RunFrames();
        EXPECT_LT(glm::distance(right->TransformPoint({0, -0.5f, 0}), left->Position()), 1e-3f);
        EXPECT_LT(glm::distance(left->TransformPoint({0, -0.5f, 0}), place), 1e-3f);
        EXPECT_GT(left->Position().z, 0);
    }
}

} // namespace
