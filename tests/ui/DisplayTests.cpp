/*
 * Drives the interface that DisplayTest builds with injected touches and keys, screen sizes and
 * elapsed time, then checks what can be seen, pressed or read. The tests reach views through Hud()
 * or parts, and each gets a fixture of its own, so hidden panels and queued notifications do not
 * carry over. Where an effect needs frames or an animation to arrive, the test runs them before it
 * looks.
 */
#include <cstring>

#include <gmock/gmock.h>

#include "foundation/config/views/PrisonerViewSpritesConfig.h"
#include "foundation/interaction/InteractionData.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/pictures/Texture.h"
#include "player/interaction/CommandData.h"
#include "player/interaction/IInteractableObject.h"
#include "tests/support/Snapshot.h"
#include "tests/ui/DisplayTest.h"
#include "ui/animators/GUIFadeAnimator.h"
#include "ui/hud/GUIActionButton.h"
#include "ui/hud/GUICommandView.h"
#include "ui/hud/GUIInteractionView.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/level/GUILevelUpPopover.h"
#include "ui/portraits/PrisonerSpriteProvider.h"
#include "ui/rewards/GUIRewardItem.h"
#include "ui/taskcard/GUITaskStepsPanel.h"
#include "ui/widgets/GUITapVisualizer.h"
#include "ui/widgets/GUITooltipView.h"

using testing::ElementsAre;

namespace {

TEST_F(DisplayTest, CommandsAnswerTouchesKeysAndTheClickUnlessTheDisplayIsHidden) {
    GUICommandPanel& panel = Hud().CommandPanel();
    std::vector<int> run;
    Commands commands;
    // Each command appends its own number to run, so the final list tells both which commands ran
    // and in what order. The number is captured by value because i changes with the loop.
    for (int i = 1; i <= 4; ++i)
        commands.push_back(MakeCommand({}, CommandType::Take, {this, [&run, i] { run.push_back(i); }}));
    const auto press = [&](Key key) {
        Input::Inject::KeyDown(key);
        Input::Inject::KeyUp(key);
        RunFrames(3);
    };
    panel.ShowCommands(commands, PlayerInteractionType::Regular);
    RunFrames();
    // Four commands are offered but only three get a view.
    ASSERT_EQ(panel.ShownViews().size(), 3u);

    EXPECT_TRUE(Tap(*panel.ShownViews()[1]));
    Input::SetKind(InputKind::KeyboardAndMouse);
    Input::SetCaptureWanted(this, true);
    press(Key::Digit3);
    press(Key::MouseLeft);
    Hud().SetHUDHidden(true, false);
    press(Key::Digit1);
    // The tap on the second view gives 2, the digit key gives 3 and the left click gives 1, the
    // first command. The last key press adds nothing because the display is hidden by then.
    EXPECT_THAT(run, ElementsAre(2, 3, 1));

    panel.HideCommands();
    panel.ShowCommands({commands[0]}, PlayerInteractionType::Combat);
    // Combat commands go into the last of the containers.
    EXPECT_EQ(panel.ShownViews().at(0)->Node().Parent(), &panel.commandContainers.back()->Node());
}

TEST_F(DisplayTest, AtEveryShapeButtonsCanBePressedOnlyWhileItIsShown) {
    Hud().DropButton().ChangeStatus(true);
    const std::vector<const Component*> buttons{Hud().shopButton,     Hud().buildingsButton, Hud().targetButton,
                                                Hud().settingsButton, Hud().dropButton,      Hud().fightButton,
                                                Hud().moneyPanel};
    for (const int width : {1440, 1920, 2520}) {
        Screen::SetSize(width, 1080);
        // Hiding comes first and showing last, so from the second width on each hide starts from a
        // shown display.
        for (const bool isHidden : {true, false}) {
            Hud().SetHUDHidden(isHidden, true);
            RunSeconds(0.5f);
            // The two sides must differ: a shown display needs a press point for each button, and
            // a hidden one must have none.
            for (const Component* button : buttons)
                EXPECT_NE(Pointers::PressPoint(button->Node()).has_value(), isHidden)
                    << button->Node().Path() << " at " << width;
        }
    }
}

TEST_F(DisplayTest, APartThatIsTakenOutStaysHidden) {
    GUIHUDViewAnimator& animator = Hud().ViewAnimator();
    animator.SetAnimatorEnabled(animator.ShopAnimator(), false, false);
    // Showing the whole display must not bring back the part that was taken out on its own just
    // before.
    Hud().SetHUDHidden(false, false);
    EXPECT_FALSE(Tap(Hud().ShopButton()));
    animator.SetAnimatorEnabled(animator.ShopAnimator(), true, false);
    EXPECT_TRUE(Tap(Hud().ShopButton()));
}

TEST_F(DisplayTest, TheAimShowsOnePanelAndNoneForAFighter) {
    GUIInteractionView& aim = Hud().InteractionView();
    const FactoryMachineInteractionData machine({}, FactoryState::WaitingForPickup, 2, {{FactoryType::Steal, 10}});
    aim.ShowInteractionData(&machine, PlayerInteractionType::Regular);
    EXPECT_TRUE(aim.factoryReadyToCollectPanel->IsActive() && !aim.factoryBusyPanel->IsActive());
    EXPECT_EQ(aim.factoryLevelLabel->Text(), "Level 2");

    const Interaction::PrisonerData prisoner({}, 3, 10);
    // The view is not cleared in between, so this also checks that the factory panel from the
    // previous target goes away, while combat keeps the prisoner's panel from taking its place.
    aim.ShowInteractionData(&prisoner, PlayerInteractionType::Combat);
    EXPECT_FALSE(aim.factoryPanel->IsActive() || aim.prisonerDataPanel->IsActive());
    EXPECT_EQ(aim.objectTitle->GetColor(), aim.fightingColor);
}

// A lock is small and hangs below or above where it is aimed at: nothing written about it may cover the column
// through the crosshair.
TEST_F(DisplayTest, TheAimedThingsNameAndPanelLeaveWhatIsUnderTheCrosshairInView) {
    GUIInteractionView& aim = Hud().InteractionView();
    const LockerInteractionData locker(LocalizedString("Prison", "gateLock"), {}, "3");
    for (const int width : {1440, 1920, 2520}) {
        Screen::SetSize(width, 1080);
        aim.ShowInteractionData(&locker, PlayerInteractionType::Regular);
        RunFrames(2);
        ASSERT_TRUE(aim.lockerPanel->IsActive());
        const Vec2 cross = aim.CrossTransform().ScreenRect().Center();
        // The column is 80 wide and 640 tall with the crosshair in its middle: for a crosshair at
        // (960, 540) it spans x from 920 to 1000 and y from 220 to 860.
        const Rect column{cross.x - 40, cross.y - 320, 80, 640};
        EXPECT_FALSE(aim.objectTitle->Rectangle().ScreenRect().Overlaps(column)) << width;
        EXPECT_FALSE(RectTransform::Of(*aim.lockerPanel).ScreenRect().Overlaps(column)) << width;
        // Still beside it, where the eye is.
        EXPECT_LT(glm::distance(aim.objectTitle->Rectangle().ScreenRect().Min(), cross), 120) << width;
        aim.Clear();
    }
}

TEST_F(DisplayTest, APopoverShownDuringItsHideComesBack) {
    UI::GUIPopover& popover = static_cast<UI::GUIPopover&>(parts.gui->LevelUpPopover());
    popover.Init(Hud());
    std::vector<std::string> order;
    // Each entry is the given word followed by IsShown() as 0 or 1, read when the callback runs,
    // so "shown0" means that it ran while the popover still counted as not shown.
    const auto note = [&](const char* what) {
        return Callback<>(this, [&, what] { order.push_back(what + std::to_string(popover.IsShown())); });
    };
    popover.ChangedShownState += {this, [changed = note("changed")] { changed(); }};

    popover.Hide();
    RunFrames(3);
    popover.Show(note("shown"));
    RunSeconds(0.5f);
    popover.Hide(note("hidden"));
    // Three frames are too few for the hide to finish, so the next Show catches it halfway. The
    // full second after that leaves time for any remainder of the hide to switch the popover off,
    // which the IsActive check would notice.
    RunFrames(3);
    popover.Show();
    RunSeconds(1);

    // A callback passed to Show or Hide runs before the state flips, and ChangedShownState fires
    // after it: "shown0" then "changed1", "hidden1" then "changed0". The first Hide and the last
    // Show pass no callback and so leave a single entry each.
    EXPECT_THAT(order, ElementsAre("changed0", "shown0", "changed1", "hidden1", "changed0", "changed1"));
    EXPECT_TRUE(popover.Node().IsActive());
    EXPECT_TRUE(Hud().ViewAnimator().IsHidden());
}

TEST_F(DisplayTest, TheTooltipStaysFiveSecondsFromItsLatestShow) {
    GUITooltipView& tooltip = parts.gui->BuildingButtonTooltipView();
    // The second show comes 2 s after the first, and 4.9 s more pass. That is 6.9 s after the
    // first show, so the tooltip is still active only if the second one restarted the count; 0.2 s
    // later it is past five.
    for (const float seconds : {2.0f, 4.9f}) {
        tooltip.SetVisible(true, true);
        RunSeconds(seconds);
    }
    EXPECT_TRUE(tooltip.Node().IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(tooltip.IsVisible() || tooltip.Node().IsActive());
}

TEST_F(DisplayTest, NotificationsTakeTurns) {
    GUINotificationPanel& panel = Hud().NotificationPanel();
    const auto shown = [&] {
        const auto* notification = panel.container->Node().FindInChildren<GUINotification>();
        return notification ? notification->label->Text() : "";
    };
    // While paused the panel only queues, so both texts are waiting when the pause ends.
    panel.SetPaused(true);
    for (const char* text : {"first", "second"}) panel.AddNotification({}, LocalizedString::Literal(text));
    EXPECT_EQ(shown(), "");
    panel.SetPaused(false);
    EXPECT_EQ(shown(), "first");
    panel.OnSkipClicked();
    // The second notification gets its full duration counted from the skip: it is still there 0.1
    // s before the end and gone 0.1 s after it, with nothing left in the queue.
    RunSeconds(panel.displayDuration - 0.1f);
    EXPECT_EQ(shown(), "second");
    RunSeconds(0.2f);
    EXPECT_EQ(shown(), "");
}

TEST_F(DisplayTest, EachFingerHasItsOwnDot) {
    auto& visualizer = parts.tapVisualizerPrefab.Instantiate<GUITapVisualizer>();
    visualizer.Init(pool);
    // The finger's number sets its height, 300 for the first and 600 for the second, so the dot
    // left at 600 must belong to finger 2.
    for (const int finger : {1, 2}) Input::Inject::FingerDown(finger, {900, 300 * finger});
    RunFrames();
    EXPECT_EQ(visualizer.Node().Children().size(), 2u);
    Input::Inject::FingerUp(1, {900, 300});
    RunSeconds(0.5f);
    ASSERT_EQ(visualizer.Node().Children().size(), 1u);
    EXPECT_EQ(visualizer.Node().Children()[0]->Position(), Vec3(900, 600, 0));
}

TEST_F(DisplayTest, APortraitBlendsItsLayersAndIsCutAboveTheHair) {
    // Only the pixels of column 0 from row 0 up to the given count are painted, which is why the
    // checks below read x = 0.
    const auto layer = [](int rows, Color color) {
        const auto texture = std::make_shared<Texture>(256, 256);
        for (int y = 0; y < rows; ++y) texture->SetPixel(0, y, color);
        return Sprite::FromTexture(texture);
    };
    const PrisonerViewSpritesConfig pieces{
        .headSprites = {{layer(100, {1, 0, 0, 1}), {}, {SkinColor{}}}},
        .hairSprites = {{{HairStyle{}}, {{layer(150, {0, 0, 1, 0.5f}), {HairColor{}}}}}}};
    // The provider is given a pointer, so pieces must outlive the call below.
    parts.prisonerSpriteProvider->config = &pieces;

    const auto portrait = parts.prisonerSpriteProvider->GetPrisonerSprite({}).GetTexture();

    // The picture ends at the top of the taller layer, the hair's 150 rows, rather than at the
    // texture's 256.
    EXPECT_EQ(portrait->Height(), 150);
    // At row 50 half-transparent blue lies over opaque red, which gives half of each and full
    // opacity. Row 120 is above the head's 100 rows, so the hair keeps its own colour and its
    // alpha of 0.5.
    EXPECT_LT(glm::distance(portrait->Pixel(0, 50).ToVector(), Vec4(0.5f, 0, 0.5f, 1)), 0.02f);
    EXPECT_LT(glm::distance(portrait->Pixel(0, 120).ToVector(), Vec4(0, 0, 1, 0.5f)), 0.02f);
}

} // namespace

namespace {

TEST_F(DisplayTest, ALongStepStaysInTheCardsBodyClearOfItsBarAndRewards) {
    const GUITaskStepsPanel& steps = *Hud().TaskPanel().stepsPanel;
    Label& label = *steps.stepLabel;
    const RectTransform& card = *label.Rectangle().Parent();
    const RectTransform& bar = RectTransform::Of(*steps.stepsViews.front()->Node().Parent());
    // No task is started here, so the card is switched on and made opaque by hand.
    Hud().TaskPanel().Node().SetActive(true);
    card.Node().Find<CanvasGroup>()->SetAlpha(1);
    for (const auto& [width, height] : {std::pair(1024, 768), std::pair(1920, 1080), std::pair(2520, 1080)}) {
        Screen::SetSize(width, height);
        for (const char* text : {"Open the cells", "Bring Tony the mop and bucket",
                                 "Bring Bartholomew the mop, the bucket and the soap"}) {
            label.SetText(text);
            RunFrames(2);
            const Rect face = card.ScreenRect();
            // The card counts as 200 units tall, which turns its design measures into pixels at
            // any screen size: a face 300 pixels high gives 1.5 pixels per unit, and a head of
            // 117.
            const float unit = face.height / 200;
            const Rect own = label.Rectangle().ScreenRect();
            const Rect pips = bar.ScreenRect();
            // The card's coloured head ends 78 units below its top.
            EXPECT_LE(own.y + own.height, face.y + face.height - 78 * unit + 0.5f) << text << " at " << width;
            // Screen y grows upwards, so the label's lower edge must not be below the bar's upper
            // edge.
            EXPECT_GE(own.y, pips.y + pips.height) << text << " at " << width;
            EXPECT_TRUE(label.Fits()) << text << " at " << width;
            const GUITaskPanel& panel = Hud().TaskPanel();
            for (const GUIRewardItem* chip : {panel.badgeRewardItem.Get(), panel.moneyRewardItem.Get()}) {
                // The icons are tested one by one, not the chip's whole rectangle, so the text may
                // enter a chip's empty part.
                for (const Image* icon : chip->Node().FindAllInChildren<Image>())
                    EXPECT_FALSE(own.Overlaps(icon->Rectangle().ScreenRect())) << text << " at " << width;
            }
            // Pictures are saved only when the variable names a folder. The text's length keeps
            // the names apart: "Open the cells" at 1024 becomes step-1024-14.png.
            if (const char* folder = std::getenv("TURNKEY_PICTURES"))
                Snapshot::Take().Save(fmt::format("{}/step-{}-{}.png", folder, width, std::strlen(text)));
        }
    }
}

} // namespace
