/*
 * Checks the order and number of reports that popovers, fades and punches give when requests
 * overlap, and the resting state of two small kit widgets. The popover tests share one hidden
 * popover under a canvas; Note and Done write its state into heard at the moment of a report, and
 * the tests compare that list after letting time run.
 */
#include <gmock/gmock.h>

#include "content/screens/kit/ScreenKit.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "tests/support/EngineTest.h"
#include "ui/GUIPopover.h"
#include "ui/animators/GUIFadeAnimatorWithInputBlock.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/kit/CensoredPanel.h"
#include "ui/kit/GUIImageScaleAspectFill.h"

using namespace Content::Ui;
using testing::ElementsAre;

namespace {

class PopoverFrameworkTest : public EngineTest {
protected:
    PopoverFrameworkTest() {
        Scene::Build([this] {
            popover = &root.AddChild("Popover").Node().Add<UI::GUIPopover>();
            MakePopover(*popover, {500, 500});
        });
        popover->ChangedShownState += Note("changed");
    }

    /// Writes down the popover's state at the moment it is called.
    Callback<UI::GUIPopover&> Note(std::string what) {
        // The state is read when the note is called, not when it is made. An entry such as "done
        // active" therefore tells that the popover was up but not yet counted as shown.
        return {this, [this, what] {
                    heard.push_back(what + (popover->IsShown() ? " shown" : "") +
                                    (popover->Node().IsActive() ? " active" : ""));
                }};
    }

    Callback<> Done() {
        return {this, [this] { Note("done")(*popover); }};
    }

    RectTransform& root = Canvas::Create("Root").Rectangle();
    UI::GUIPopover* popover = nullptr;
    std::vector<std::string> heard;
};

} // namespace

TEST_F(PopoverFrameworkTest, CompletionsComeBeforeTheStateChanges) {
    popover->WillChangeShownState += Note("will");
    popover->Show(Done());
    EXPECT_THAT(heard, ElementsAre("will"));
    RunSeconds(1);
    popover->Hide(Done());
    RunSeconds(1);
    // On showing, IsShown turns true between the completion and ChangedShownState. On hiding, both
    // flags drop at that same point, which leaves the last entry bare.
    EXPECT_THAT(heard, ElementsAre("will", "done active", "changed shown active", "will shown active",
                                   "done shown active", "changed"));
}

TEST_F(PopoverFrameworkTest, TheLastRequestWinsHoweverTheyOverlap) {
    // Each letter is a show or a hide, and each dot a frame.
    for (std::string requests : {"s.h.s", "sh", "hs", "shs", "s.hh.s", "s.h.s.h", "ss.h", "h.h", "s.h.s.h.s"}) {
        heard.clear();
        for (char request : requests) {
            if (request == 's') popover->Show(Done());
            if (request == 'h') popover->Hide(Done());
            if (request == '.') RunFrames();
        }
        RunSeconds(2);
        const bool endsShown = requests.back() == 's';
        EXPECT_EQ(popover->IsShown(), endsShown) << requests;
        EXPECT_EQ(RectTransform::Of(popover->Node()).ShownAlpha(), endsShown ? 1 : 0) << requests;
        // Each request leaves two notes, even a repeated or overtaken one: "s.h.s" has 5 signs
        // less 2 dots, so 3 requests and 6 notes.
        EXPECT_EQ(heard.size(), 2 * (requests.size() - std::ranges::count(requests, '.'))) << requests;
        // Back to hidden for the next sequence. The notes from this are cleared at the top of the
        // loop.
        popover->Hide();
        RunSeconds(1);
    }
}

TEST_F(PopoverFrameworkTest, AReplacedFadeReportsNothingAndTouchesFollowTheEnd) {
    GUIFadeAnimatorWithInputBlock* fade = nullptr;
    Scene::Build([&] { fade = &AddFade(AddRect(root, "Part")); });
    fade->OnStateChanged += {this, [this](bool isVisible) { heard.push_back(isVisible ? "visible" : "hidden"); }};

    fade->SetVisible(true, true, {this, [this] { heard.push_back("first"); }});
    fade->SetVisible(false, true, {this, [this] { heard.push_back("second"); }});
    RunFrames(2);
    // Touches are still held in the middle of the fade and let through once it has ended hidden.
    EXPECT_TRUE(fade->canvasGroup->BlocksTouches());
    RunSeconds(2);
    EXPECT_FALSE(fade->canvasGroup->BlocksTouches());
    fade->Show();
    EXPECT_THAT(heard, ElementsAre("second", "hidden", "visible"));
}

TEST_F(PopoverFrameworkTest, OverlappingPunchesEndAtTheFirstScale) {
    GUIPunchAnimator& punch = AddPunch(AddRect(root, "Counter"));
    for (int i = 0; i < 5; ++i) {
        punch.Play();
        RunFrames(3);
        // A punch starts here before the last one has ended, and must still return to the scale
        // from before the first. Taking the scale at hand as its base would leave the node
        // enlarged.
        EXPECT_GT(punch.Node().LocalScale().x, 1);
    }
    RunSeconds(1);
    EXPECT_EQ(punch.Node().LocalScale(), Vec3(1));
}

using SmallKitTest = EngineTest;

TEST_F(SmallKitTest, TheCensorPanelTiltsFurtherOverASeatedPrisoner) {
    SceneObject& camera = SceneObject::Create("Camera");
    auto& panel = Spawn<CensoredPanel>([](CensoredPanel& made) {
        made.pelvis = SceneObject::Create("Pelvis");
        made.censoredObject = made.censoredPlane = made.Node().AddChild("Plane");
    });
    panel.Init(camera);
    panel.SetActive(true);
    // Moves the camera, lets the panel turn, and gives its pitch with upward as positive: an angle
    // of 335 is -25 from 0 and comes back as 25.
    const auto pitchTowards = [&](Vec3 position) {
        camera.SetPosition(position);
        RunFrames();
        return -Math::DeltaAngle(0, panel.Node().EulerAngles().x);
    };

    // The camera is almost overhead, at about 89 degrees, so what is measured are the limits: 25
    // standing and 80 sitting.
    EXPECT_NEAR(pitchTowards({0.1f, 5, 0}), 25, 0.1f);
    EXPECT_NEAR(panel.Node().EulerAngles().y, 90, 0.1f);
    panel.SetSitting(true);
    EXPECT_NEAR(pitchTowards({0.1f, 5, 0}), 80, 0.1f);
    EXPECT_NEAR(pitchTowards({}), 80, 0.1f);
}

TEST_F(SmallKitTest, AnAspectFillCoversItsParentAndShiftsOnlyBetweenItsRatios) {
    RectTransform& parent = AddRect(Canvas::Create("Root").Rectangle(), "Parent", Sized(600, 400));
    auto& fill = AddPicture(parent, Fill(), Sprite::Circle()).Node().Add<GUIImageScaleAspectFill>();
    fill.minRatioValue = 1;
    fill.maxRatioValue = 2;
    fill.minRatioPosition = {0, 10};
    fill.maxRatioPosition = {0, 30};
    RunFrames();
    // Covering 600 x 400 with a picture as wide as it is high takes 600 x 600. The ratio of 1.5 is
    // midway from 1 to 2, so the shift is midway from 10 to 30.
    EXPECT_NEAR(fill.Rectangle().Size().y, 600, 0.01f);
    EXPECT_NEAR(fill.Node().LocalPosition().y, 20, 0.01f);

    parent.SetSize({400, 400});
    fill.UpdateImageSizeAndPosition();
    // A ratio of exactly 1 sits on the lower limit and gives no shift at all, not the 10 of
    // minRatioPosition.
    EXPECT_EQ(fill.Node().LocalPosition(), Vec3(0));
}
