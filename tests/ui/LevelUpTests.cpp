/*
 * Plays level-ups through a started game, from the tokens that arrive at the level panel to the
 * money shown once the popover has gone. ReachNextLevel sets off a level-up and hands back its
 * reward, a test then claims by tap, key or advertisement, and ExpectClosedWith compares the
 * stored money with the labels. Popovers open and close over several frames, so RunUntil is used
 * where a result needs time.
 */
#include "characters/combat/IFighter.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/config/prison/PlayerLevelConfig.h"
#include "foundation/data/Counts.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/AcceptingPrisonerData.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Pointers.h"
#include "platform/firstperson/FirstPersonController.h"
#include "platform/input/Input.h"
#include "platform/sdk/AdScreen.h"
#include "player/combat/PlayerCombatController.h"
#include "tests/fixtures/GameTest.h"
#include "ui/GUIController.h"
#include "ui/admission/GUIAcceptPopover.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIHUDViewAnimator.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/level/GUILevelPanel.h"
#include "ui/level/GUILevelUpPopover.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/rewards/GUIPlayerResourceItemView.h"
#include "ui/settings/GUISettingsPopover.h"
#include "world/startup/GameInitializeController.h"

namespace {

class LevelUpTest : public GameTest {
protected:
    void SetUp() override { StartGame(); }

    DataProvider& Data() const { return *Game().dataProvider; }
    GUIHUDView& Hud() const { return Game().guiController->HUDView(); }
    GUILevelUpPopover& Popover() const { return Game().guiController->LevelUpPopover(); }

    /// Gives the money of the level reached.
    int ReachNextLevel() {
        // The level is copied before the tokens go in, so that exactly the missing amount is sent:
        // with 3 of 10 held, 7 arrive. The data is read afresh for the result because the current
        // level has moved on by then.
        const LevelData level = Data().GetCurrentLevelData();
        Hud().LevelPanel().TokensReceived(level.levelTokens - level.currentTokens);
        return Data().GetCurrentLevelData().money;
    }

    // The wait comes first because the HUD and its labels are judged as they stand after the
    // popover has gone. A failed ASSERT leaves just this helper, not the test that called it.
    void ExpectClosedWith(int money, const char* level) {
        ASSERT_TRUE(RunUntil([&] { return !Popover().Node().IsActive(); }));
        EXPECT_FALSE(Hud().ViewAnimator().IsHidden());
        EXPECT_EQ(Data().GetMoneyCount(), money);
        EXPECT_EQ(Hud().MoneyPanel().label->Text(), std::to_string(money));
        EXPECT_EQ(Hud().LevelPanel().levelNumberText->Text(), level);
    }
};

TEST_F(LevelUpTest, TheAdDoublesTheMoneyAndALaterTokenKeepsTheNewLevel) {
    // One token beforehand leaves the level partly filled, so the helper has to send the remainder
    // and not the full amount.
    Hud().LevelPanel().TokensReceived(1);
    const int money = ReachNextLevel();
    // The plain reward is in the data as soon as the level is reached, before a button is pressed.
    // The advertisement adds the same amount once more, which gives the 2 * money below.
    EXPECT_EQ(Data().GetMoneyCount(), money);
    Hud().LevelPanel().TokensReceived(1);
    EXPECT_EQ(Hud().LevelPanel().levelNumberText->Text(), "2");

    ASSERT_TRUE(Tap(Popover().claim2xButton->Node()));
    ASSERT_TRUE(RunUntil([] { return Scene::Find<Sdk::AdScreen>() != nullptr; }));
    ASSERT_TRUE(Tap(Scene::Find<Sdk::AdScreen>()->finishButton->Node()));

    ExpectClosedWith(2 * money, "2");
}

TEST_F(LevelUpTest, TwoAsksForTwiceTheMoneyAndEnterForThePlainClaimEachByItsBadge) {
    const auto press = [this](Key key) {
        Input::Inject::KeyDown(key);
        Input::Inject::KeyUp(key);
        RunFrames(3);
    };
    // Both rounds run in the same game, so the second goes from level 2 to 3 and its reward is
    // added to the sum held before it.
    for (const auto& [key, level] : {std::pair(Key::Digit2, "2"), {Key::Enter, "3"}}) {
        const int before = Data().GetMoneyCount();
        const int money = ReachNextLevel();
        Button& twice = *Popover().claim2xButton;
        ASSERT_TRUE(RunUntil([&] { return twice.Node().IsActive() && Pointers::PressPoint(twice.Node()); }));
        const SceneObject* cap = twice.Node().FindDescendant("Key");
        ASSERT_TRUE(cap);
        EXPECT_EQ(cap->FindInChildren<Label>()->Text(), "2");
        // The plain claim turns up later than the doubled one, so Enter waits until there is a
        // button to answer it.
        if (key == Key::Enter) {
            ASSERT_TRUE(RunUntil([this] { return Popover().claimTransparentButton->Node().IsActive(); }));
        }
        press(key);
        if (key == Key::Digit2) {
            ASSERT_TRUE(RunUntil([] { return Scene::Find<Sdk::AdScreen>() != nullptr; }));
            ASSERT_TRUE(Tap(Scene::Find<Sdk::AdScreen>()->finishButton->Node()));
        }
        ExpectClosedWith(before + (key == Key::Digit2 ? 2 : 1) * money, level);
        EXPECT_EQ(Scene::Find<Sdk::AdScreen>(), nullptr);
    }
}

TEST_F(LevelUpTest, TheAdDoublesALargeRewardNoFurtherThanTheLimit) {
    PlayerLevelConfig levels = *Data().playerLevelConfig;
    // 1.5 thousand million fits a 32-bit int, but twice as much, 3 thousand million, does not, so
    // the doubled sum has to stop at Counts::Limit. A copy of the configuration is changed, which
    // leaves the figures of the original as they were.
    for (LevelConfig& level : levels.levelConfigs) level.money = 1'500'000'000;
    Data().playerLevelConfig = &levels;
    ReachNextLevel();
    ASSERT_TRUE(Tap(Popover().claim2xButton->Node()));
    ASSERT_TRUE(RunUntil([] { return Scene::Find<Sdk::AdScreen>() != nullptr; }));
    ASSERT_TRUE(Tap(Scene::Find<Sdk::AdScreen>()->finishButton->Node()));
    ExpectClosedWith(Counts::Limit, "2");
    EXPECT_EQ(Popover().playerResourceItemView->valueText->Text(), std::to_string(Counts::Limit));
}

TEST_F(LevelUpTest, LevelsThatOverlapAllReachTheCounter) {
    // Three levels are reached against two claims: the second level comes one second after the
    // first, the third straight after the first claim. The counter must end with the money of all
    // three, and the level reads 1 + 3 = 4.
    int money = ReachNextLevel();
    RunSeconds(1);
    money += ReachNextLevel();
    ASSERT_TRUE(Tap(Popover().claimTransparentButton->Node()));
    money += ReachNextLevel();
    ASSERT_TRUE(Tap(Popover().claimTransparentButton->Node()));

    ExpectClosedWith(money, "4");
}

TEST_F(LevelUpTest, ItWaitsOutAFight) {
    PlayerCombatController& player = *Game().combatController;
    // Being targeted counts as a fight and holds back both the popover and the money. ResetEnemies
    // releases them within the call, as no frame runs before the checks that follow it.
    player.NotifyTargetedForAttack(Scene::Find<Prisoner>()->Node().Get<IFighter>());
    ASSERT_TRUE(player.HasEnemies());

    const int money = ReachNextLevel();
    EXPECT_FALSE(Popover().Node().IsActive());
    EXPECT_EQ(Data().GetMoneyCount(), 0);

    player.ResetEnemies();
    EXPECT_TRUE(Popover().Node().IsActive());
    EXPECT_EQ(Data().GetMoneyCount(), money);
}

TEST_F(LevelUpTest, ItCoversAnotherPopoverAndBothCanBeClosed) {
    SceneObject& settings = Game().guiController->SettingsPopover().Node();
    ASSERT_TRUE(Tap(Hud().SettingsButton().Node()));
    const int money = ReachNextLevel();
    RunSeconds(1);
    // Under the level-up, the Close button offers no point to press although its own popover is
    // still open. That is why the level-up is claimed first.
    EXPECT_FALSE(Pointers::PressPoint(*settings.FindDescendant("Close")));

    ASSERT_TRUE(Tap(Popover().claimTransparentButton->Node()));
    ASSERT_TRUE(Tap(*settings.FindDescendant("Close")));
    ASSERT_TRUE(RunUntil([&] { return !settings.IsActive(); }));

    ExpectClosedWith(money, "2");
    EXPECT_TRUE(Tap(Hud().BuildingsButton().Node()));
}

TEST_F(LevelUpTest, OverNewArrivalsItTakesTheInputAndThenBothCanBeFinished) {
    GUIAcceptPopover& admission = Game().guiController->AcceptPrisonersPopover();
    // -1 stands for no choice yet. 0 would not do, as it is also the count of an empty choice.
    int admitted = -1;
    const auto onSelected = [&](const AcceptingPrisoners& chosen) { admitted = Count(chosen); };
    admission.OnPrisonersSelected += {&admission, onSelected};
    for (const InputKind kind : {InputKind::Touch, InputKind::KeyboardAndMouse}) {
        Input::FixKind(kind);
        // By keys the main button of whatever is on top answers Enter.
        const auto press = [&](const Button& button) {
            // Touch presses the given button itself. The key round ignores it and leaves the
            // choice to whatever answers Enter, so it also shows which popover has the input.
            if (kind == InputKind::Touch) return Tap(button.Node());
            Input::Inject::KeyDown(Key::Enter);
            Input::Inject::KeyUp(Key::Enter);
            RunFrames(3);
            return true;
        };
        AcceptingPrisoners candidates;
        for (int i = 0; i < 3; ++i) candidates.push_back(std::make_shared<AcceptingPrisonerData>());
        admitted = -1;
        admission.SetData(candidates, 2);
        admission.SetActive(true);
        ASSERT_TRUE(Tap(admission.unselectedViews[0]->selectButton->Node()));
        ASSERT_TRUE(Tap(admission.unselectedViews[2]->selectButton->Node()));

        const int money = Data().GetMoneyCount() + ReachNextLevel();
        ASSERT_TRUE(RunUntil([&] { return Popover().IsShown(); }));
        EXPECT_FALSE(Pointers::PressPoint(admission.acceptButton->Node()));
        if (kind == InputKind::KeyboardAndMouse) {
            // Only the offer of twice as much is up yet, and it has no key: Enter goes to nothing underneath.
            ASSERT_FALSE(Popover().claimTransparentButton->Node().IsActive());
            press(*admission.acceptButton);
        }
        ASSERT_TRUE(RunUntil([&] { return Popover().claimTransparentButton->Node().IsActive(); }));
        ASSERT_TRUE(press(*Popover().claimTransparentButton));
        // Still -1 means that no press so far has reached the admission underneath, although two
        // prisoners were already picked there.
        EXPECT_EQ(admitted, -1) << EnumName(kind);
        ASSERT_TRUE(RunUntil([&] { return !Popover().Node().IsActive(); }));
        EXPECT_EQ(Data().GetMoneyCount(), money);
        EXPECT_TRUE(Hud().ViewAnimator().IsHidden()) << "the display came back over New Arrivals";

        ASSERT_TRUE(press(*admission.acceptButton));
        EXPECT_EQ(admitted, 2) << EnumName(kind);
        admission.SetActive(false);
        RunSeconds(1);
        EXPECT_FALSE(Hud().ViewAnimator().IsHidden());
    }
}

TEST_F(LevelUpTest, AfterALostFightItAndTheDefeatCanBothBeAnswered) {
    PlayerCombatController& player = *Game().combatController;
    SceneObject& attacker = Scene::Find<Prisoner>()->Node();
    player.NotifyTargetedForAttack(attacker.Get<IFighter>());
    const int money = ReachNextLevel();
    // The level was reached while the player was targeted, so its popover is held back until this
    // hit ends the fight. Both popovers are then up together, and the level-up is answered before
    // the defeat.
    player.TakeHit(attacker, 10000, {}, attacker.Get<IFighter>());
    GUIDefeatPopover& defeat = Game().guiController->DefeatPopover();
    ASSERT_TRUE(RunUntil([&] { return defeat.IsShown() && Popover().IsShown(); }));

    ASSERT_TRUE(Tap(Popover().claimTransparentButton->Node()));
    ASSERT_TRUE(Tap(defeat.defeatButton->Node()));
    ASSERT_TRUE(RunUntil([&] { return !defeat.Node().IsActive(); }));

    ExpectClosedWith(money, "2");
    EXPECT_TRUE(Scene::Find<FirstPersonController>()->IsInputEnabled());
}

} // namespace
