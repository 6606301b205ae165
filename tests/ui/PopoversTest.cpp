// The popovers in the real game, worked by a finger.

#include <gmock/gmock.h>

#include "foundation/config/Configs.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/records/AcceptingPrisonerData.h"
#include "foundation/settings/SettingsDataProvider.h"
#include "platform/application/Application.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "platform/core/NamedEnum.h"
#include "platform/firstperson/PlayerInputTuner.h"
#include "platform/input/Input.h"
#include "platform/sdk/AdScreen.h"
#include "services/game/ads/AdsController.h"
#include "services/game/shop/ShopProductConfig.h"
#include "tasks/controller/TasksController.h"
#include "tests/fixtures/GameTest.h"
#include "tests/playtest/player/AutoPlayer.h"
#include "ui/GUIController.h"
#include "ui/admission/GUIAcceptPopover.h"
#include "ui/buildings/GUIPrisonBuildingsPopover.h"
#include "ui/buildings/GUIPrisonTargetsPopover.h"
#include "ui/daysummary/DayCompletedViews.h"
#include "ui/daysummary/DaySummaryScheduler.h"
#include "ui/daysummary/GUIDayCompletedPopover.h"
#include "ui/defeat/GUIDefeatPopover.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/hud/GUIRegularButton.h"
#include "ui/offers/GUIGetRewardableController.h"
#include "ui/offers/GUIGetRewardablePopover.h"
#include "ui/offers/GUIShopPopover.h"
#include "ui/offers/GUIStatuePopover.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/settings/GUISettingsPopover.h"
#include "world/construction/BuildingsController.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Starts the game anew for each test and gives short ways to its display, its saved data and its
// popovers. The fixture is also the observer of the defeat popover, so the player's choices land
// in the same list as the advert and offer events that other tests record. One comparison of that
// list then checks what happened and in which order.
class PopoversTest : public GameTest, public IGUIDefeatPopoverObserver {
protected:
    PopoversTest() { StartGame(); }

    GUIController& Gui() const { return *Game().guiController; }
    GUIHUDView& Hud() const { return Gui().HUDView(); }
    DataProvider& Data() const { return *Game().dataProvider; }
    const std::string& MoneyShown() const { return Hud().MoneyPanel().label->Text(); }

    // A failed ASSERT leaves just this helper, not the test that called it, so the test body goes
    // on after a missed tap; the printed path tells which element it was.
    void Press(const Component& element) { ASSERT_TRUE(Tap(element.Node())) << element.Node().Path(); }

    // Needs a descendant named "Close". It waits for the node to go inactive, so that the next
    // press doesn't land on a popover that is still leaving.
    void Close(UI::GUIPopover& popover) {
        ASSERT_TRUE(Tap(*popover.Node().FindDescendant("Close")));
        ASSERT_TRUE(RunUntil([&] { return !popover.Node().IsActive(); }));
    }

    // Call it after a press that asks for an advert, since it starts by waiting for the AdScreen
    // to appear. True presses the finish button and false the close button. It returns once the
    // next rewarded advert is ready, so calls can follow each other in a loop.
    void WatchAd(bool toTheEnd) {
        ASSERT_TRUE(RunUntil([] { return Scene::Find<Sdk::AdScreen>(); }));
        const auto& screen = *Scene::Find<Sdk::AdScreen>();
        // An advert is told apart by the localization entry of its label, not by the text shown.
        // The shop test counts on one such entry per advert: three adverts must leave three
        // posters.
        for (const Label* label : screen.Node().FindAllInChildren<Label>()) {
            if (label->Localized().Entry().ends_with("Name")) posters.push_back(label->Localized().Entry());
        }
        Press(toTheEnd ? *screen.finishButton : *screen.closeButton);
        ASSERT_TRUE(RunUntil([this] { return Game().adsController->IsRewardedAdReady(); }));
        RunSeconds(0.5f);
    }

    void DefeatPopoverSelectedRecover() override { heard.push_back("recover"); }
    void DefeatPopoverSelectedDefeat() override { heard.push_back("defeat"); }

    // Events in the order they came: defeat choices, advert placements and offer results.
    std::vector<std::string> heard;
    std::vector<std::string> posters;
};

} // namespace

TEST_F(PopoversTest, TheDisplaysButtonsOpenTheirPopoversAndComeBackAfterwards) {
    const std::pair<GUIRegularButton*, UI::GUIPopover*> doors[] = {
        {Hud().buildingsButton, Gui().prisonBuildingsPopover},
        {Hud().targetButton, Gui().prisonTargetsPopover},
        {Hud().shopButton, Gui().shopPopover},
        {Hud().settingsButton, Gui().settingsPopover}};
    for (const auto& [button, popover] : doors) {
        Press(*button);
        // Gives the popover time to come up and the button time to leave before both are looked
        // at.
        RunSeconds(1);
        EXPECT_TRUE(popover->IsShown());
        const RectTransform& place = RectTransform::Of(button->Node());
        // A button counts as gone when it has faded to zero or when its rectangle starts at or
        // beyond the right edge of the screen, so either way of leaving passes.
        EXPECT_TRUE(place.ShownAlpha() == 0 || place.ScreenRect().x >= Screen::Size().x);
        // The next turn has to press another button of the display, so it also proves that the
        // buttons came back after this close.
        Close(*popover);
    }
    // Both texts are compared to the letter: the level has no space after its slash, the prisoners
    // have one on both sides.
    EXPECT_EQ(Gui().PrisonTargetsPopover().prisonLevelTargetValue->Text(), "1 /6");
    EXPECT_EQ(Gui().PrisonTargetsPopover().releasedPrisonersTargetValue->Text(), "0 / 10");
}

TEST_F(PopoversTest, OnlyAnAffordableBuildingCanBeSelectedAndTheChoiceIsSpelledOut) {
    // The popover hasn't been opened yet, so its cards are found only when inactive nodes are
    // searched too.
    const auto cards =
        Gui().PrisonBuildingsPopover().Node().FindAllInChildren<GUIPrisonBuildingView>(Search::IncludeInactive);
    Data().SetMoney(0);
    // What can be built is worked out again after the money is set. The second time this happens
    // while the popover is open, so the card has to become selectable in place.
    Data().UpdateReadyToBuild(true);
    Press(Hud().BuildingsButton());
    EXPECT_FALSE(cards[1]->viewButton->IsInteractable());

    Data().SetMoney(100000);
    Data().UpdateReadyToBuild(true);
    Press(*cards[1]->viewButton);
    EXPECT_EQ(Game().buildingsController->CurrentSelectedIndex(), 1);
    // Choosing one card must also leave the other unmarked, hence the checks in pairs. Card 0 can
    // be built with this money too, so it wears the sprite for that and not the selected one.
    EXPECT_EQ(cards[1]->backgroundImage->GetSprite(), cards[1]->selectedBackgroundSprite);
    EXPECT_EQ(cards[0]->backgroundImage->GetSprite(), cards[0]->canBuildBackgroundSprite);
    EXPECT_TRUE(cards[1]->selectedMark->IsActive());
    EXPECT_FALSE(cards[0]->selectedMark->IsActive());
    // The name goes through localization and only has to occur in the hint, which leaves the
    // wording around it free.
    const std::string name = cards[1]->BuildingConfig().localizedName.Resolve();
    EXPECT_THAT(Gui().PrisonBuildingsPopover().hintLabel->Text(), testing::HasSubstr(name));
}

TEST_F(PopoversTest, SettingsSaveAtOnceAndReportOnlyRealChanges) {
    GUISettingsPopover& settings = Gui().SettingsPopover();
    std::vector<ModifiedSettingsData> reports;
    settings.OnPopoverClosedWithSettingsUpdates +=
        {this, [&](const ModifiedSettingsData& data) { reports.push_back(data); }};

    // The frame rate goes to 60, which takes effect at once, and back to 30 before closing.
    // Nothing differs in the end from a game that starts at 30, so closing must stay silent.
    Press(Hud().SettingsButton());
    Press(*settings.fps60Button);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    Press(*settings.fps30Button);
    Close(settings);
    EXPECT_THAT(reports, IsEmpty());

    Press(Hud().SettingsButton());
    // Volumes are stored in hundredths. Both inputs are exact in binary and lie halfway between
    // two steps: 37.5 becomes 38 and 12.5 becomes 12, so a half goes to the even neighbour.
    for (const auto& [set, stored] : {std::pair(0.375f, 0.38f), std::pair(0.125f, 0.12f)}) {
        settings.musicSlider->SetValue(set);
        EXPECT_FLOAT_EQ(Game().settingsDataProvider->GetSettingsData().musicVolume, stored);
    }
    // A tap on the slider lands in its middle, which is why about 0.5 is expected after the
    // restart.
    Press(*settings.sensitivitySlider);
    Close(settings);
    // Two music values and one sensitivity give a single report at closing, and the untouched
    // sound must not be flagged.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].isMusicChanged && reports[0].isSensitivityChanged && !reports[0].isSoundChanged);

    // The popover is asked for again below, because the reference held so far belongs to the game
    // before the restart.
    RestartGame();
    EXPECT_NEAR(Gui().SettingsPopover().sensitivitySlider->NormalizedValue(), 0.5f, 0.01f);
}

TEST_F(PopoversTest, AStoredSensitivityBeyondTheSliderIsBoundedToIt) {
    const float lowest = Gui().SettingsPopover().minSensitivity, highest = Gui().SettingsPopover().maxSensitivity;
    // 1e-45f becomes the smallest float above zero, so a check for zero or less alone would let it
    // through. The last pair lies within the bounds and must come back unchanged.
    for (const auto& [stored, used] :
         {std::pair(-5.0f, lowest), std::pair(1e-45f, lowest), std::pair(7.0f, highest), std::pair(0.3f, 0.3f)}) {
        // Saving directly goes round the slider, and the restart makes the game read the value
        // back, so the bounds are tested on loading.
        Game().settingsDataProvider->SaveSensitiveData(stored);
        RestartGame();
        EXPECT_FLOAT_EQ(Scene::Find<PlayerInputTuner>()->Sensitivity(), used) << stored;
    }
}

TEST_F(PopoversTest, TheRestartButtonReloadsTheSceneFromItsOwnClick) {
    Data().SetMoney(77);
    // This reference doesn't keep the controller alive: it has to read as empty once the old scene
    // is gone, which proves a real reload.
    const Ref<GUIController> old = Gui();
    Press(Hud().SettingsButton());
    ASSERT_TRUE(Tap(*Gui().SettingsPopover().Node().FindDescendant("Restart")));
    RunSeconds(2);
    EXPECT_FALSE(old);
    // Looks in the scene that stands now; 77 shows that the money outlived the old one.
    EXPECT_EQ(Scene::Find<GUIMoneyPanel>()->label->Text(), "77");
}

TEST_F(PopoversTest, AdmissionFillsSlotsInOrderAndSendsPeopleBackToTheirOwnPlace) {
    GUIAcceptPopover& popover = Gui().AcceptPrisonersPopover();
    // They look alike, so only identity tells them apart.
    const AcceptingPrisoners people{Make<AcceptingPrisonerData>(), Make<AcceptingPrisonerData>(),
                                    Make<AcceptingPrisonerData>()};
    AcceptingPrisoners chosen;
    // Drops the listeners already attached, so the selection reaches this test alone.
    popover.OnPrisonersSelected.Clear();
    popover.OnPrisonersSelected += {this, [&](const AcceptingPrisoners& selection) { chosen = selection; }};
    popover.SetActive(true);
    popover.SetData(people, 2);

    // There are two slots: person 1 takes the first, person 0 the second, and person 2 finds no
    // room and stays where they are.
    for (int candidate : {1, 0, 2}) Press(*popover.unselectedViews[candidate]);
    EXPECT_TRUE(popover.unselectedViews[2]->HaveData());
    // Emptying the first slot must send person 1 back to view 1, not to the first free view. With
    // one of two slots filled, accepting is barred.
    Press(*popover.selectedViews[0]);
    EXPECT_EQ(popover.unselectedViews[1]->Data(), people[1]);
    EXPECT_FALSE(popover.acceptButton->IsInteractable());

    // Person 2 takes the freed first slot while person 0 keeps the second, hence the order 2, 0 in
    // the result.
    Press(*popover.unselectedViews[2]);
    Press(*popover.acceptButton);
    EXPECT_THAT(chosen, ElementsAre(people[2], people[0]));
}

TEST_F(PopoversTest, AnOfferReportsTheAdsResultAndNothingWhenLeft) {
    const auto offers = Make<GUIGetRewardableController>(*Game().adsController, Gui());
    Game().adsController->OnRewardedAdStarted +=
        {this, [this](const AdPlacement& place) { heard.push_back(place.GetCombinedPath()); }};
    auto& popover = Gui().RewardableIncomeObjectPopover();
    const auto offer = [&] {
        offers->ShowIncomeObjectOffer(Configs::Get<IncomeObjectConfig>("arcade"),
                                      {this, [this](bool isWon) { heard.push_back(isWon ? "won" : "lost"); }});
    };

    // Leaves the offer in two ways, by its exit button and by a tap on the backdrop. The second
    // offer is made right after the first exit, without waiting for the popover to go. Neither may
    // start an advert or report a result.
    offer();
    Press(*popover.exitButton);
    offer();
    RunSeconds(1);
    ASSERT_TRUE(Tap(*popover.Node().FindDescendant("Backdrop")));
    RunSeconds(1);
    EXPECT_FALSE(popover.IsShown());
    EXPECT_THAT(heard, IsEmpty());

    // An advert closed early does report, as "lost"; silence is only for an offer that was left
    // before any advert. The placement is heard first in each round.
    for (bool isWatched : {false, true}) {
        offer();
        Press(*popover.confirmButton);
        WatchAd(isWatched);
    }
    EXPECT_THAT(heard, ElementsAre("income_building.arcade", "lost", "income_building.arcade", "won"));
}

TEST_F(PopoversTest, TheShopPaysOnlyForAnAdWatchedToItsEnd) {
    const int before = Data().GetMoneyCount();
    Press(Hud().ShopButton());
    auto& card = *Gui().ShopPopover().Node().FindInChildren<GUIMoneyProductCardView>();
    // One advert is broken off and two are watched to the end, so twice the card's value is due.
    for (bool isWatched : {false, true, true}) {
        Press(*card.rewardableAdButton);
        WatchAd(isWatched);
    }
    Close(Gui().ShopPopover());
    // Lets the counter catch up, as the shown money is compared with the saved money below.
    RunSeconds(3);
    EXPECT_EQ(Data().GetMoneyCount(), before + 2 * card.ProductConfig().values[0].moneyValue);
    ASSERT_EQ(posters.size(), 3u);
    // Only neighbours have to differ; the third advert may be the first one again.
    EXPECT_NE(posters[0], posters[1]);
    EXPECT_NE(posters[1], posters[2]);
    EXPECT_EQ(MoneyShown(), std::to_string(Data().GetMoneyCount()));
}

TEST_F(PopoversTest, AnAdvertAnswersItsOwnKeysThoughItHoldsTheOthers) {
    // Presses and releases a key, then runs a few frames so that the game can act on it before the
    // next step.
    const auto press = [this](Key key) {
        Input::Inject::KeyDown(key);
        Input::Inject::KeyUp(key);
        RunFrames(3);
    };
    const int before = Data().GetMoneyCount();
    Press(Hud().ShopButton());
    // The first round breaks the advert off with Escape, the second takes the reward with Enter,
    // so one payment is due at the end.
    for (const Key answer : {Key::Escape, Key::Enter}) {
        press(Key::Enter);
        ASSERT_TRUE(RunUntil([] { return Scene::Find<Sdk::AdScreen>(); }));
        // The wait below would be met at once if the close button had not come up yet, so the
        // Enter round gives the screen a moment first.
        if (answer == Key::Enter) RunSeconds(0.2f);
        const auto& screen = *Scene::Find<Sdk::AdScreen>();
        // For Escape this waits until the close button is there, for Enter until it is gone.
        ASSERT_TRUE(RunUntil([&] { return screen.closeButton->Node().IsActive() != (answer == Key::Enter); }, 5));
        // B must not reach the game behind the advert; the buildings popover is checked for this
        // after the loop.
        press(Key::B);
        press(answer);
        ASSERT_TRUE(RunUntil([] { return !Scene::Find<Sdk::AdScreen>(); }, 2)) << EnumName(answer);
        ASSERT_TRUE(RunUntil([this] { return Game().adsController->IsRewardedAdReady(); }));
    }
    EXPECT_FALSE(Gui().PrisonBuildingsPopover().IsShown());
    RunSeconds(3);
    const auto& card = *Gui().ShopPopover().Node().FindInChildren<GUIMoneyProductCardView>();
    EXPECT_EQ(Data().GetMoneyCount(), before + card.ProductConfig().values[0].moneyValue);
}

TEST_F(PopoversTest, AFailedRecoveryLeavesBothChoicesOpen) {
    GUIDefeatPopover& popover = Gui().DefeatPopover();
    popover.AddObserver(this);
    popover.Show();
    Press(*popover.recoverButton);
    // While the advert for a recovery is pending, defeat can't be chosen. Breaking the advert off
    // reports nothing and must free the button again, or the press below would go unheard.
    EXPECT_FALSE(popover.defeatButton->IsInteractable());
    WatchAd(false);
    Press(*popover.defeatButton);
    // The defeat choice is reported but the popover stays up here, so a second recovery can be
    // tried; it is reported only after the advert has run to its end.
    Press(*popover.recoverButton);
    WatchAd(true);
    EXPECT_THAT(heard, ElementsAre("defeat", "recover"));
}

TEST_F(PopoversTest, TheDayIsPaidOnceAndWaitsForOtherPopovers) {
    GUIDayCompletedPopover& summary = Gui().DayCompletePopover();
    Data().BuiltIncomeObject(Configs::Get<IncomeObjectConfig>("arcade"));
    // A single finished task now ends the day, so the player below has little to do.
    Scene::Find<DaySummaryScheduler>()->tasksPerDay = 1;
    bool isTaskDone = false;
    Game().TaskController().OnTaskCompleted += {this, [&] { isTaskDone = true; }};
    ASSERT_TRUE(Playtest::AutoPlayer({.runsErrands = false}).PlayUntil([&] { return isTaskDone; }, 120));

    // Settings are opened before the summary comes up and must hold it back for as long as they
    // stay.
    Gui().OnSettings();
    RunSeconds(10);
    EXPECT_FALSE(summary.Node().IsActive());
    // Taken before settings close, and so before the summary can pay.
    const int before = Data().GetMoneyCount();
    Close(Gui().SettingsPopover());

    ASSERT_TRUE(RunUntil([&] { return summary.continueButton->IsActiveAndEnabled(); }, 20));
    EXPECT_EQ(summary.Reward(), Data().GetDayReward());
    EXPECT_EQ(summary.builtIncomeObjectsContainer->Children().size(), 1u);
    Press(*summary.continueButton);
    // Long enough for a second summary or payment to show itself; the money below must have grown
    // by exactly one day's reward.
    RunSeconds(10);
    EXPECT_FALSE(summary.Node().IsActive());
    EXPECT_THAT(summary.prisonersContainer->Children(), IsEmpty());
    EXPECT_EQ(Data().GetMoneyCount(), before + Data().GetDayReward());
    EXPECT_EQ(MoneyShown(), std::to_string(Data().GetMoneyCount()));
}
