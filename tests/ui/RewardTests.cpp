/*
 * Checks that rewards end up in the saved data and on the counters alike, however their flights
 * overlap, get replaced or are hidden halfway. A test hands an amount and a callback to a panel or
 * card, lets simulated time pass, and compares labels with what is expected. Callbacks share one
 * counter in the fixture, so its value shows that no flight was lost or finished twice.
 */
#include <gmock/gmock.h>

#include "platform/canvas/Label.h"
#include "tests/ui/DisplayTest.h"
#include "ui/level/GUIProgressCircle.h"
#include "ui/rewards/GUIFactoryResourcesPanel.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"
#include "ui/rewards/GUIReceivingResourcesPanel.h"
#include "ui/taskcard/GUIRehabTicketsPanel.h"

namespace {

class RewardTest : public DisplayTest {
protected:
    // The money is saved before the coins set off, so the label lags behind the data until they
    // land.
    void Earn(int money, bool showFirst = false) {
        data.IncreaseMoney(money);
        Money().AcceptReward(showFirst, Source(), money, Counted());
    }

    GUIMoneyPanel& Money() const { return Hud().MoneyPanel(); }
    RectTransform& Source() const { return Hud().TaskPanel().Rectangle(); }
    Callback<> Counted() {
        return {this, [this] { ++completions; }};
    }

    int completions = 0;
};

// The sum is 25 + 47 - 60 + 23 = 35. The purchase comes while rewards may still be in the air,
// when the label can show less than the 60 being spent.
TEST_F(RewardTest, OverlappingRewardsAndPurchasesEndOnTheSavedMoney) {
    Earn(25);
    RunSeconds(0.9f);
    Earn(47);
    data.DecreaseMoney(60);
    Money().SpendMoney(true, 60, {&Money(), &GUIMoneyPanel::UpdateMoneyCount});
    Earn(23, true);

    const auto isNegative = [&] { return Money().label->Text().starts_with('-'); };
    // The wait is meant to run out: for three seconds the label must not show a minus sign, and
    // meanwhile the flights finish.
    EXPECT_FALSE(RunUntil(isNegative, 3));
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Money().label->Text(), "35");
    EXPECT_FALSE(data.CurrentReadyToBuild().empty());
}

TEST_F(RewardTest, CoinsFlyOnceWhenTheCountersFadeIsReplaced) {
    // Hides the display during a flight, once with a fade and once at once. Each 10 must still
    // arrive a single time, which gives 20.
    for (const bool animate : {true, false}) {
        Earn(10, true);
        Hud().SetHUDHidden(true, animate);
        RunSeconds(2.5f);
        Hud().SetHUDHidden(false, false);
    }
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(Money().label->Text(), "20");
}

TEST_F(RewardTest, AFlightOfNothingEndsAtOnce) {
    // No frame runs between the call and the check, so with an amount of zero both callbacks must
    // be called before Animate returns.
    Hud().LevelPanel().playerResourceAnimator->Animate(Source(), 0, {}, {}, Counted(), Counted());
    EXPECT_EQ(completions, 2);
}

TEST_F(RewardTest, AMoneyRewardThatIsReplacedStillReachesTheCounter) {
    GUITaskCompletedPanel& panel = Hud().NotificationView().TaskCompletedPanel();
    // The first two rewards are replaced at different stages and the third is left to finish, yet
    // all three count: 3 * 15 = 45.
    for (const float pause : {0.1f, 0.94f, 3.0f}) {
        panel.ShowMoneyReward(15, Counted());
        RunSeconds(pause);
    }
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(Money().label->Text(), "45");
    EXPECT_FALSE(panel.Node().IsActive());
}

TEST_F(RewardTest, TheCardPaysMoneyAtOnceAndTokensAsTheyLand) {
    GUITaskPanel& card = Hud().TaskPanel();
    card.SetReward({.tokens = 7, .money = 12});
    card.ShowTask({this, [&] { card.CompleteTask(Counted()); }});

    // Stops at the moment the money is saved, when the tokens must still be missing from the data.
    ASSERT_TRUE(RunUntil([&] { return data.GetMoneyCount() == 12; }));
    EXPECT_EQ(data.GetCurrentLevelData().currentTokens, 0);
    EXPECT_EQ(data.RehabilitationResourceData().rehabilitationPoints, 1);
    RunSeconds(2.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Money().label->Text(), "12");

    // Loads the data again, so the 7 tokens must have been written and not just held in memory.
    data.Init();
    EXPECT_EQ(data.GetCurrentLevelData().currentTokens, 7) << "read back from the disk";
}

TEST_F(RewardTest, TheLastPointAnnouncesARehabilitationOnceAndNoMoreAreEarned) {
    GUITaskPanel& card = Hud().TaskPanel();
    const int maximum = data.RehabilitationPointsToTicket();
    // Starts one point short of a ticket. The panel is told separately, as the data is changed
    // behind its back.
    data.IncreaseRehabilitationPoints(maximum - 1);
    card.TicketsPanel().SetData(maximum - 1);
    int announcements = 0;
    card.TicketsPanel().OnCanGenerate += {this, [&] { ++announcements; }};
    card.SetReward({.money = 1});

    // The first task brings the last point, which turns into a ticket and sets the points back to
    // 0. The second must add no point while that ticket waits.
    for (int task = 1; task <= 2; ++task) {
        card.ShowTask({this, [&] { card.CompleteTask(Counted()); }});
        ASSERT_TRUE(RunUntil([&] { return completions == task; }));
    }
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(card.TicketsPanel().collectedLabelObject->IsActive());
    EXPECT_EQ(data.RehabilitationResourceData().rehabilitationTickets, 1);
    EXPECT_EQ(data.RehabilitationResourceData().rehabilitationPoints, 0);
}

TEST_F(RewardTest, TwoCollectionsShareThePanelAndBothRowsGo) {
    GUIReceivingResourcesPanel& panel = Money().ReceivingResourcesPanel();
    GUIFactoryResource &wood = *panel.resources[0], &metal = *panel.resources[1], &chips = *panel.resources[2];
    panel.AcceptReward(FactoryType::Wood, Source(), 10, {}, Counted());
    RunSeconds(0.1f);
    panel.AcceptReward(FactoryType::Steal, Source(), 20, {}, Counted());
    RunSeconds(0.8f);
    // Chips join while the panel is already showing the other two, and must neither cut their rows
    // short nor keep the panel open for good.
    panel.AcceptReward(FactoryType::Chip, Source(), 3, {}, Counted());

    ASSERT_TRUE(RunUntil([&] { return completions == 2; }));
    EXPECT_TRUE(panel.IsVisible() && wood.Node().IsActive() && metal.Node().IsActive());
    RunSeconds(2);
    EXPECT_FALSE(panel.IsVisible() || wood.Node().IsActive() || metal.Node().IsActive() || chips.Node().IsActive());
    EXPECT_EQ(wood.label->Text() + " " + metal.label->Text() + " " + chips.label->Text(), "10 20 3");
}

TEST_F(RewardTest, TappingTheCounterTogglesTheStock) {
    for (const bool isShown : {true, false, true}) {
        ASSERT_TRUE(Tap(Money()));
        RunSeconds(0.5f);
        EXPECT_EQ(Money().resourcesPanel->IsVisible(), isShown);
    }
    // Left alone after the third tap, the stock goes away by itself.
    RunSeconds(2.5f);
    EXPECT_FALSE(Money().resourcesPanel->IsVisible());
}

} // namespace
