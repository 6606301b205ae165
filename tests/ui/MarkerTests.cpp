/*
 * Places targets around the camera and reads the indicators drawn for them, either on the screen
 * or as arrows at its edge. Mark spawns, positions and activates a target and then lets a frame
 * pass, because its views are looked up right afterwards. The tests go on to change a target's
 * state and judge its two views.
 */
#include "platform/animation/Animator.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Time.h"
#include "player/dialogues/DialogueData.h"
#include "tests/ui/DisplayTest.h"
#include "ui/markers/DialogueOffScreenTarget.h"
#include "ui/markers/GUIDialogueOnScreenView.h"
#include "ui/markers/ObjectOffScreenTarget.h"
#include "ui/markers/OffScreenController.h"
#include "ui/markers/OffScreenControllerCore.h"
#include "ui/markers/OffScreenIndicator.h"
#include "ui/markers/PrisonerOffScreenTarget.h"

namespace {

class MarkerTest : public DisplayTest {
protected:
    template <class Target = ObjectOffScreenTarget>
    Target& Mark(Vec3 position) {
        auto& target = Spawn<Target>();
        target.Node().SetPosition(position);
        target.Activate();
        RunFrames();
        return target;
    }

    static bool IsShown(const IndicatorView* view) { return view && view->Node().IsActive(); }
    // The view sits inside an OffScreenIndicator, and it is that parent whose place and order are
    // checked. Unlike in IsShown, the view must not be null here.
    static SceneObject& Holder(const IndicatorView* view) {
        return view->Node().FindInParents<OffScreenIndicator>()->Node();
    }
};

TEST_F(MarkerTest, NearerMarkersAreOnTopAndFarOnesFade) {
    const auto &near = Mark({0, 0, 5}), &far = Mark({0, 0, 17});

    // A target straight ahead lands on the centre of a 1920 x 1080 screen.
    EXPECT_EQ(Holder(near.OnScreenView()).Position(), Vec3(960, 540, 0));
    EXPECT_FALSE(IsShown(near.OffScreenView()));
    // A higher sibling index is drawn later and so lies on top.
    EXPECT_GT(Holder(near.OnScreenView()).SiblingIndex(), Holder(far.OnScreenView()).SiblingIndex());
    EXPECT_EQ(near.OnScreenView()->Rectangle().ShownAlpha(), 1);
    EXPECT_LT(far.OnScreenView()->Rectangle().ShownAlpha(), 0.9f);
}

TEST_F(MarkerTest, ArrowsSitOnTheEdgeTowardsTheirTarget) {
    const auto edge = OffScreenControllerCore::GetOffScreenIndicatorPositionAndAngle({2680, 640, 1}, {960, 540},
                                                                                     {100, 100, 1720, 880});
    // From the centre the target is 1720 across and 100 up. The right edge, 100 + 1720 = 1820, is
    // 860 across, half as far, so the height gains 50 and becomes 590. The angle is atan(100 /
    // 1720), about 3.33 degrees.
    EXPECT_EQ(edge.position, Vec2(1820, 590));
    EXPECT_NEAR(edge.angle, 3.33f, 0.01f);

    const auto &behindLeft = Mark({-2, 0, -5}), &deadBehind = Mark({0, 0, -5});
    EXPECT_FALSE(IsShown(behindLeft.OnScreenView()));
    EXPECT_LT(Holder(behindLeft.OffScreenView()).Position().x, 300);
    EXPECT_LT(Holder(deadBehind.OffScreenView()).Position().y, 300);
}

TEST_F(MarkerTest, OnlyATaskRequestKeepsAPrisonersArrow) {
    auto& prisoner = Mark<PrisonerOffScreenTarget>({9, 0, 1});
    for (const auto request :
         {PrisonerInteractionData::InteractionType::ExpectedObject, PrisonerInteractionData::InteractionType::Task}) {
        const PrisonerInteractionData asked{request};
        prisoner.SetInteractionData(&asked);
        prisoner.SetInCombat(true);
        RunFrames();
        EXPECT_EQ(IsShown(prisoner.OffScreenView()), request == PrisonerInteractionData::InteractionType::Task);
    }
}

TEST_F(MarkerTest, ASmallBubbleClosesInRealTimeAndMayLoseItsViewMeanwhile) {
    const DialogueData line;
    auto& speaker = Mark<DialogueOffScreenTarget>({0, 0, -3});
    EXPECT_EQ(speaker.OnScreenView()->Rectangle().ShownAlpha(), 0);
    speaker.ShowDialogue(line, true);
    speaker.Deactivate();
    // The target is deactivated at this point, so hiding has to manage without a view to close.
    speaker.HideDialogue();
    speaker.Activate();

    // Game time stands still from here, so the bubble can reach Close within 3.1 seconds only by
    // real time.
    Time::SetScale(0);
    speaker.ShowDialogue(line, true);
    RunSeconds(3.1f);
    EXPECT_TRUE(
        speaker.OnScreenView()->Node().Get<GUIDialogueOnScreenView>().animator->smallAnimator->IsInState("Close"));
}

TEST_F(MarkerTest, NothingIsLeftOfADestroyedTargetOrController) {
    auto& controller = *Scene::Find<OffScreenController>();
    Mark({0, 0, 5}).Node().Destroy();
    RunFrames(2);
    EXPECT_TRUE(controller.onScreenContainer->Node().Children().empty());
    EXPECT_TRUE(controller.offScreenContainer->Node().Children().empty());

    // Loading an empty scene removes the controller with everything else. The event is static and
    // outlives the scene, so a subscription left behind would still be there.
    Scene::Register("Empty", [] {});
    Scene::LoadNow("Empty");
    EXPECT_FALSE(OffScreenTarget::TargetStateChanged.HasSubscribers());
}

} // namespace
