/*
 * Tests the built figures of the prisoner, the cook and the Brit: their clips and events, the
 * interaction collider, suits, skin and bandages. Nearly every test starts from the fixture's
 * prisoner, a thin one in prison clothes, sets triggers or suits on him, runs the engine where
 * time must pass, and compares what was reported or is shown. The tables below hold the expected
 * behaviour of the clips, so a changed clip usually means a changed table.
 */
#include <gmock/gmock.h>

#include "characters/body/PrisonerAnimatorController.h"
#include "characters/looks/PrisonerSkinChanger.h"
#include "characters/suits/BodySuitChangerComponent.h"
#include "characters/suits/PrisonerSuitComponent.h"
#include "characters/suits/SuitTypes.h"
#include "content/characters/Figures.h"
#include "foundation/animation/AnimatorExtensions.h"
#include "foundation/animation/CookAnimatorTrigger.h"
#include "platform/core/Lists.h"
#include "platform/physics/Collider.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Trigger = PrisonerAnimatorTrigger;
using Moment = PrisonerAnimationEvent;
using PrisonerAnimatorTriggerExtension::GetAnimationName;
using enum PrisonerAnimatorTrigger;

// The events each clip must report before its first completion, in order; a trigger without a row
// must report none. BlowsLandAheadOfHim also uses this table and picks the blows by their first
// moment.
const std::map<Trigger, std::vector<Moment>> Moments{
    {ReadBook, {Moment::TurnPage}},
    {LeaveBook, {Moment::LeaveObject}},
    {LeaveGuitar, {Moment::LeaveObject}},
    {LeaveTray, {Moment::LeaveObject}},
    {PullUpBar, {Moment::BlowingOut}},
    {PullUpBars, {Moment::BlowingOut}},
    {SlapAttack, {Moment::Attack}},
    {BodyAttack, {Moment::Attack}},
    {RightHandAttack, {Moment::Attack}},
    {SeriesAttack1, {Moment::Attack, Moment::Attack}},
    {SeriesAttack2, {Moment::Attack, Moment::Attack}},
    {PunchingBag, {Moment::Attack, Moment::Attack}},
    {LegAttack1, {Moment::Attack}},
    {LegAttack2, {Moment::Attack}},
    {LegAttack3, {Moment::Attack}},
    {LegAttack4, {Moment::Attack}},
    {Dribble, {Moment::Dribble}},
    {ThrowBall, {Moment::ThrowBall}},
    {PickUpBall, {Moment::PickupBall}},
    {ThrowDart, {Moment::ThrowDart, Moment::GetDart}},
    {PhoneTake, {Moment::PhonePickUp}},
    {PhonePutDown, {Moment::PhonePutDown}},
    {GiveParcel, {Moment::ActivateParcel, Moment::GiveParcel}},
    {StomachHurt, {Moment::Splash}},
    {FireBurp, {Moment::Fire}},
};

// The test accepts a second completion only from triggers in this list or in OtherLoops, and
// demands it of them, so a new looping clip has to be added to one of the two.
constexpr Trigger ReportEveryCycle[] = {Shave, PhoneTalk, ThrowDart, ReadBook, PlayGuitar};
constexpr Trigger OtherLoops[] = {
    Moving,     MovingWithTray, CombatMoving,    CombatIdle,        Listening,      SitingInBench, BullingSitting,
    CleanFloor, Eating,         Gaming,          Dribble,           StomachHurt,    HeadHurt,      Laying1,
    Laying2,    Laying3,        BallExpectation, WorkingMicrochips, WorkingSawmill, WorkingMetal,  WorkingPlastic};

class FigureTest : public EngineTest {
protected:
    FigureTest() {
        // The member initialisers have already created root when this body runs, so the figure can
        // be built under it.
        Scene::Build([&] { figure = Content::AddPrisonerFigure(root); });
        Dress(BodyStyle::Thin);
    }

    // The same skin goes to the skin changer and to the suit, so that body and clothes agree on
    // the build.
    void Dress(BodyStyle build) {
        const PrisonerSkin skin{.bodyStyle = build, .skinColor = SkinColor::SkinColor3};
        figure.skinChanger->SetSkin(skin);
        figure.suit->Init(skin);
        figure.suit->SetClothesType(ClothesType::InPrison);
    }

    // Lists the names of the mesh renderers found under a group, which must exist below root.
    // Tests compare whole lists, so the order of the children counts too.
    std::vector<std::string> Shown(const char* group) const {
        std::vector<std::string> names;
        for (auto* part : root.FindDescendant(group)->FindAllInChildren<MeshRenderer>())
            names.push_back(part->Node().Name());
        return names;
    }

    SceneObject& root = SceneObject::Create("Prisoner");
    Content::PrisonerFigure figure;
};

TEST_F(FigureTest, EveryTriggerGivesItsMomentsAndThenItsCompletion) {
    // A new trigger fails here before any clip is played, which is the moment to bring the tables
    // above up to date.
    ASSERT_EQ(EnumValues<Trigger>().size(), 126u);
    // At ten times the speed, the limit of 1 second below covers a clip of up to 10 seconds, and
    // 0.7 a further cycle of up to 7.
    figure.animator->speed = 10;
    for (Trigger trigger : EnumValues<Trigger>()) {
        SCOPED_TRACE(EnumName(trigger));
        std::vector<Moment> moments;
        int completions = 0;
        const auto onMoment = [&](Moment moment) {
            // A looping clip repeats its events, so only those of the first pass are kept for the
            // comparison.
            if (completions == 0) moments.push_back(moment);
        };
        figure.animatorController->SetTrigger(trigger, {this, [&] { ++completions; }}, {}, {this, onMoment});
        ASSERT_TRUE(RunUntil([&] { return completions > 0; }, 1));
        EXPECT_EQ(moments, Moments.contains(trigger) ? Moments.at(trigger) : std::vector<Moment>());
        const bool loops = Contains(ReportEveryCycle, trigger) || Contains(OtherLoops, trigger);
        // Runs on after the first completion: a loop must complete again in this time, and any
        // other clip must stay silent throughout it.
        EXPECT_EQ(RunUntil([&] { return completions > 1; }, 0.7f), loops);
    }
}

TEST_F(FigureTest, FaceTriggersMoveTheFaceAndReportNothing) {
    int reports = 0;
    // Listens on the animator itself, beneath the controller, so a completion sent by a face clip
    // is counted even if no trigger is waiting for it.
    figure.animator->Listen("OnTriggerCompleted", {this, [&] { ++reports; }});
    const SceneObject& smile = *root.FindDescendant("Smile");
    for (PrisonerFaceTrigger face : EnumValues<PrisonerFaceTrigger>()) {
        figure.animatorController->SetFaceLayerActive(true);
        figure.animatorController->SetFaceTrigger(face);
        RunSeconds(2.5f);
        EXPECT_NE(smile.LocalScale(), Vec3(1)) << EnumName(face);
        // Turning the layer off must bring the smile back to its rest scale of 1 within the next
        // 0.3 seconds, or the following face would start from a leftover expression.
        figure.animatorController->SetFaceLayerActive(false);
        RunSeconds(0.3f);
        EXPECT_EQ(smile.LocalScale(), Vec3(1)) << EnumName(face);
    }
    EXPECT_EQ(reports, 0);
}

TEST_F(FigureTest, BlowsLandAheadOfHim) {
    for (const auto& [trigger, moments] : Moments) {
        // Each row holds at least one moment, so the first can be read without a check.
        if (moments[0] != Moment::Attack) continue;
        float reach = 0;
        figure.animatorController->SetTrigger(
            trigger, {}, {},
            {this, [&] {
                 // Takes the furthest of the four limbs at each Attack, so the table need not say
                 // which one strikes; in a series the longest blow counts.
                 for (auto* limb : {figure.leftHand, figure.rightHand, figure.leftFoot, figure.rightFoot})
                     reach = std::max(reach, limb->Position().z);
             }});
        RunSeconds(1.2f);
        // Accepts a reach from 0.63 to 0.87.
        EXPECT_NEAR(reach, 0.75f, 0.12f) << EnumName(trigger);
    }
}

TEST_F(FigureTest, OnlyATriggerThatHasNotReportedIsCancelled) {
    int cancellations = 0;
    const Callback<> onCancelled{this, [&] { ++cancellations; }};
    PrisonerAnimatorController& controller = *figure.animatorController;
    controller.SetTrigger(Yes, {}, onCancelled);
    controller.SetTrigger(Bravo, {this, [] { ADD_FAILURE(); }}, onCancelled);
    // This report names Yes while Bravo is the current trigger, so Bravo's completion must not
    // run; it would fail the test.
    controller.OnTriggerCompleted(Yes);
    controller.SetTrigger(Idle0);
    // Both Yes and Bravo are replaced, yet one cancellation is expected: Yes gives way before any
    // report, while a report has come by the time Idle0 replaces Bravo.
    EXPECT_EQ(cancellations, 1);
}

TEST_F(FigureTest, TheInteractionColliderFollowsThePoseUnlessHeIsDefeated) {
    PrisonerAnimatorController& c = *figure.animatorController;
    c.physicsCollider = root.Add<CapsuleCollider>();
    c.interactionColliderObject = root.AddChild("Aim");
    c.defaultColliderContainer = root.AddChild("Default");
    c.sittingColliderContainer = root.AddChild("Sitting");
    c.layingColliderContainer = root.AddChild("Laying");
    c.defeatedColliderContainer = root.AddChild("Defeated");
    c.coweringColliderContainer = root.AddChild("Cowering");
    const auto parentAfter = [&](Trigger trigger) {
        c.SetTrigger(trigger);
        // The parent is read without running a frame, so the collider has to move within
        // SetTrigger itself.
        return c.interactionColliderObject->Parent()->Name();
    };
    EXPECT_EQ(parentAfter(Eating), "Sitting");
    EXPECT_EQ(parentAfter(LayDown2), "Laying");
    EXPECT_EQ(parentAfter(LayDown2Mirror), "Default");
    EXPECT_EQ(parentAfter(BullingSitting), "Cowering");
    EXPECT_EQ(parentAfter(BullingTakeHit2), "Cowering");
    EXPECT_EQ(parentAfter(SlapImpact), "Default");
    c.SetPrisonerDefeated(true);
    // Defeat outranks the pose of any later trigger tried here, and it also disables the physics
    // collider.
    EXPECT_EQ(parentAfter(SitDownInBench), "Defeated");
    EXPECT_FALSE(c.physicsCollider->IsEnabled());
}

TEST_F(FigureTest, TheCookAndTheStaffHaveTheirClips) {
    Content::Figure cook, brit;
    Scene::Build([&] {
        cook = Content::AddCookFigure(SceneObject::Create("Cook"));
        brit = Content::AddBritFigure(SceneObject::Create("Brit"));
    });
    for (const char* trigger : {"Move", "Idle", "Talk"}) EXPECT_TRUE(brit.animator->HasTrigger(trigger));
    for (auto trigger : EnumValues<CookAnimatorTrigger>())
        EXPECT_TRUE(cook.animator->HasTrigger(CookAnimatorTriggerExtension::GetAnimationName(trigger)));

    std::vector<std::string> heard;
    for (const char* event : {"OnAnimationEvent", "OnTriggerCompleted"})
        cook.animator->Listen(event, {this, [&](const std::string& name) { heard.push_back(name); }});
    for (const char* trigger : {"Put Food", "Give Tray"}) {
        cook.animator->SetTrigger(trigger);
        // Waits for each clip to end before the next trigger is set, so that the second cannot cut
        // the first short.
        const Routine wait = AnimatorExtensions::WaitForAnimationEndByState(cook.animator, trigger);
        ASSERT_TRUE(RunUntil([&] { return !wait.IsRunning(); }));
    }
    // Both events feed one list, which checks their order as well: each clip gives its moments
    // first and then its own trigger name as the completion.
    EXPECT_THAT(heard, ElementsAre("PickUpFood", "PutFood", "Put Food", "GiveTray", "Give Tray"));
}

// The animator and the name are taken by value because the coroutine keeps them after the call
// returns. The flag is a reference, so the caller's variable must outlive the routine.
Routine AwaitState(Ref<Animator> animator, std::string state, bool& hasFailed) {
    try {
        co_await AnimatorExtensions::WaitForAnimationEndByState(animator, state);
    } catch (const EmptyReference&) {
        hasFailed = true;
    }
}

TEST_F(FigureTest, AWaitForADestroyedAnimatorEndsWithAnError) {
    bool hasFailed = false;
    const Routine wait = AwaitState(figure.animator, "Never Played", hasFailed);
    root.Destroy();
    // The waiting routine notices the loss only when it is resumed, which takes a few frames.
    RunFrames(4);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_TRUE(hasFailed);
}

TEST_F(FigureTest, TriggerNamesKeepTheirOddities) {
    EXPECT_EQ(GetAnimationName(WakeUp1Mirror), "Wake Up 1 Mirror");
    EXPECT_EQ(GetAnimationName(BullingTakeHit2), "Bulling TakeHit 2");
    EXPECT_EQ(GetAnimationName(HeadHurt), "Head Hurts");
    // The enum has 126 values, so 126 is one past the last: the name comes back empty and an error
    // is logged.
    EXPECT_EQ(GetAnimationName(static_cast<Trigger>(126)), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("126 is not implemented"));
}

TEST_F(FigureTest, EveryBuildCanWearEveryItem) {
    const PrisonerSuitComponent& s = *figure.suit;
    // Indexed by the value of BodyPartType below, so the order must match that enum.
    const SuitChangerComponent* changers[] = {s.bodySuitChanger, s.legsSuitChanger, s.hatsSuitChanger,
                                              s.glassesSuitChanger, s.shoesSuitChanger};
    for (BodyStyle build : EnumValues<BodyStyle>()) {
        Dress(build);
        int count = 0;
        for (BodyPartType slot : EnumValues<BodyPartType>()) {
            for (const std::string& id : SuitTypes::Of(slot)) {
                figure.suit->SetSuit(slot, id);
                const Suit* worn = changers[static_cast<int>(slot)]->CurrentSuit();
                ASSERT_TRUE(worn && worn->Id() == id) << id;
                // Items that stand for wearing nothing may lack triangles; any other item must
                // have a mesh with some.
                const bool isNothing = id.ends_with("None") || id.ends_with("Nacked");
                EXPECT_TRUE(isNothing || worn->Node().Get<MeshRenderer>().GetMesh().TriangleCount() > 0) << id;
                ++count;
            }
        }
        // Guards against a shortened or empty list, with which the loops above would pass without
        // checking much.
        EXPECT_EQ(count, 77);
    }
}

TEST_F(FigureTest, PassingLooksLeaveHisOwnSuitAlone) {
    PrisonerSuitComponent& suit = *figure.suit;
    const std::shared_ptr<PrisonerSuit> record = suit.Suit();
    suit.SetSuit(BodyPartType::Hats, SuitTypes::HatsCap);
    EXPECT_EQ(record->hatSuitType, "HatsCap");
    EXPECT_FALSE(Contains(Shown("Looks"), std::string("Hair1")));
    // The look to return to, with the cap on; it is compared again after the working clothes and
    // after the shower.
    const std::vector<std::string> dressed = Shown("Clothes");

    suit.SetWorkingClothesActive(true);
    EXPECT_THAT(Shown("Hats"), ElementsAre("HatsWorkingHelmet"));
    suit.SetWorkingClothesActive(false);
    EXPECT_EQ(Shown("Clothes"), dressed);

    suit.SetInShower();
    EXPECT_THAT(Shown("Tops"), ElementsAre("FullNaked Thin", "BodyNone Thin"));
    // The cap hid this hair, and undressing for the shower must bring it back.
    EXPECT_TRUE(Contains(Shown("Looks"), std::string("Hair1")));
    suit.RestoreSuits();
    EXPECT_EQ(Shown("Clothes"), dressed);
}

TEST_F(FigureTest, BandagesComeOffToHisOwnColour) {
    PrisonerSkinChanger& looks = *figure.skinChanger;
    looks.SetBandageActive(true);
    EXPECT_EQ(looks.thinHandsMeshRenderer->GetMaterial(), looks.bandageMaterial);
    looks.SetBandageActive(false);
    // The fixture dresses him in SkinColor3 and a thin build, hence this material and these hands.
    EXPECT_EQ(looks.thinHandsMeshRenderer->GetMaterial(), looks.skinColor3);
}

TEST_F(FigureTest, OnlyFatBodiesGetFatHeads) {
    for (int draw = 0; draw < 200; ++draw) {
        const PrisonerSkin skin = PrisonerSkin::RandomStyle();
        // Holds in both directions: a fat body needs the fat head, and no other body may have it.
        // The looks are random, so many are drawn.
        EXPECT_EQ(skin.bodyStyle == BodyStyle::Fat, skin.headStyle == HeadStyle::FatHead);
    }
}

} // namespace
