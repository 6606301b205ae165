/*
 * Puts small widgets on a live DisplayTest scene and checks the state in which they come to rest.
 * A widget is spawned or taken from the HUD, its fields are filled in by hand, and RunFrames or
 * RunSeconds then carries it along, since most results appear only with passing frames.
 */
#include "content/screens/kit/ScreenKit.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/pictures/Texture.h"
#include "tests/ui/DisplayTest.h"
#include "ui/animators/GUIFadeAnimator.h"
#include "ui/animators/GUIPunchAnimator.h"
#include "ui/kit/CensoredPanel.h"
#include "ui/kit/GUIImageScaleAspectFill.h"
#include "ui/kit/RewardScreen.h"

namespace {

using namespace Content::Ui;
using InterfaceKitTest = DisplayTest;

// The first completion is dropped when the second request takes over. The surviving one is heard
// before OnStateChanged, hence the order in the joined text.
TEST_F(InterfaceKitTest, AReplacedFadeReportsNothing) {
    GUIFadeAnimator& fade = Hud().ViewAnimator().TasksView();
    std::string heard;
    fade.OnStateChanged += {this, [&](bool isVisible) { heard += isVisible ? " shown" : " hidden"; }};

    fade.SetVisible(true, true, {this, [&] { heard += "first"; }});
    fade.SetVisible(false, true, {this, [&] { heard += "second"; }});
    RunSeconds(1);

    EXPECT_EQ(heard, "second hidden");
}

TEST_F(InterfaceKitTest, PunchesInQuickSuccessionDoNotGrow) {
    auto& punch = Spawn<GUIPunchAnimator>();
    for (int i = 0; i < 10; ++i) {
        punch.Play();
        RunFrames(3);
    }
    // Caught in the middle of the last punch, so the later check for exactly 1 cannot pass merely
    // because nothing ever moved.
    EXPECT_NE(punch.Node().LocalScale(), Vec3(1));
    RunSeconds(1);
    EXPECT_EQ(punch.Node().LocalScale(), Vec3(1));
}

TEST_F(InterfaceKitTest, TheCensorFacesTheCameraWithinItsPosesPitch) {
    auto& panel = Spawn<CensoredPanel>([](CensoredPanel& made) {
        made.pelvis = SceneObject::Create("Pelvis");
        made.censoredPlane = made.censoredObject = made.Node().AddChild("Plane");
    });
    camera.Node().SetPosition({1, 1, 0});
    panel.Init(camera.Node());
    panel.SetActive(true);
    RunFrames();
    // The camera stands one up and one along, a slope of 45 degrees. The standing pose stops at
    // 25, read as 360 - 25 = 335, and sitting allows the whole 45, read as 315.
    EXPECT_LT(glm::distance(panel.Node().EulerAngles(), Vec3(335, 90, 0)), 0.1f);

    panel.SetSitting(true);
    RunFrames();
    EXPECT_LT(glm::distance(panel.Node().EulerAngles(), Vec3(315, 90, 0)), 0.1f);
    EXPECT_EQ(panel.censoredPlane->LocalPosition(), Vec3(0, 0.25f, 0.08f));
}

TEST_F(InterfaceKitTest, AFillingImageCoversItsParent) {
    RectTransform& frame = AddRect(Hud().Node().Get<RectTransform>(), "Frame", Sized(400, 200));
    auto& fill = AddPicture(frame, Fill(), Sprite::FromTexture(std::make_shared<Texture>(50, 50)))
                     .Node()
                     .Add<GUIImageScaleAspectFill>();
    fill.minRatioValue = 1;
    fill.maxRatioValue = 3;
    fill.maxRatioPosition = {0, 40};
    RunFrames();

    // A square picture must be 400 x 400 to cover 400 x 200. The frame's ratio of 2 lies halfway
    // between 1 and 3, so half of the 40 shift is used.
    EXPECT_EQ(fill.RectTrans().Size(), Vec2(400));
    EXPECT_EQ(fill.Node().LocalPosition(), Vec3(0, 20, 0));
}

TEST_F(InterfaceKitTest, TheRewardScreenTakesOnlyWhatFillsItsBar) {
    using namespace Kit::UI::Screens;
    auto& screen = Spawn<RewardScreen>([](RewardScreen& made) {
        RectTransform& root = RectTransform::Of(made.Node());
        made.canvasGroup = made.Node().Add<CanvasGroup>();
        made.slider = AddBar(root, Sized(200, 30));
        made.countLabel = AddText(root, Fill(), {}, 30);
        made.countIcon = root;
        made.collectablePrefab = Template::Define("Gem", [](SceneObject&) {});
        made.rewardPopup = made.Node().AddChild("Popup").Add<RewardPopup>();
        made.rewardPopup->Node().SetActive(false);
        made.doneButton = made.rewardPopup->button = made.Node().Add<Button>();
    });

    screen.Show(5, 10, 7);
    RunSeconds(1);

    // The bar lacks 10 - 5 = 5, so 5 of the 7 go in and 2 are left over. The value is then back at
    // 0 and the popup, inactive until now, is open.
    EXPECT_EQ(screen.GetCollectablesCount(), 2);
    EXPECT_EQ(screen.GetNewSliderValue(), 0);
    EXPECT_TRUE(screen.rewardPopup->Node().IsActive());
}

} // namespace
