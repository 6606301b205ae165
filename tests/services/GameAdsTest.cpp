/*
 * Checks when the game forces ads on the player and what it reports to analytics, by running the
 * real scenes and services frame by frame. The ForcedAds tests start with zero cooldowns between
 * interstitials, collect the trigger of every interstitial that starts, and let seconds pass to
 * bring up breaks, idle ads and popover ads. The analytics tests read the log of events, either
 * whole or from the point where an earlier Take left off. Two of the three fixtures are aliases,
 * which gives those groups of tests a suite name of their own.
 */
#include <gmock/gmock.h>

#include "content/scenes/Scenes.h"
#include "content/screens/AdScreens.h"
#include "foundation/data/DataProvider.h"
#include "foundation/tracking/MovementTracker.h"
#include "platform/canvas/Slider.h"
#include "platform/sdk/LocalAdMediation.h"
#include "platform/storage/StoredKeys.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "services/game/ads/AdBreakController.h"
#include "services/game/ads/AdInteractivityController.h"
#include "services/game/ads/AdsController.h"
#include "services/game/analytics/AnalyticsEventsSender.h"
#include "services/master/ads/Ads.h"
#include "services/master/core/Startup.h"
#include "tests/fixtures/GameTest.h"
#include "tests/playtest/player/AutoPlayer.h"
#include "tests/services/ServicesTest.h"
#include "ui/GUIController.h"
#include "ui/buildings/GUIPrisonTargetsPopover.h"
#include "ui/offers/GUIAdBreakPopover.h"
#include "ui/offers/GUIShopPopover.h"
#include "ui/settings/GUISettingsPopover.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/YardRoomController.h"

using namespace Vexmoor::Master;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

/// The game with interstitials to be had, and no cooldown between them.
class ForcedAds : public EngineTest {
protected:
    static GameInitializeController& Game() { return *Scene::Find<GameInitializeController>(); }

    // The settings, the stored key, the scenes and the start-up hook have to be in place before
    // LoadNow, which starts the game with them. The controllers come with the loaded scene, so the
    // listener and the timings can be set only after it.
    void SetUp() override {
        Settings settings;
        settings.adsSettings.showBannerOnStart = false;
        settings.adsSettings.firstInterFirstSessionCooldown = settings.adsSettings.interCooldown = 0;
        settings.adsSettings.appLovin.autoLoad = {AdType::Interstitial};
        settings.adsSettings.appLovin.interstitialId.android = "inter";
        settings.adsSettings.appLovin.bannerId.android = "banner";
        StoredKeys::SetInt(SettingsDataProvider::TutorialKey, 1);
        Content::RegisterScenes();
        // The hook holds its own copy of the settings, because the local one is gone once SetUp
        // returns.
        Scene::SetStartUpHook([settings] {
            Content::DefineAdTemplates();
            Startup::Start(settings);
        });
        Scene::LoadNow(Content::SceneNames::Game);
        RunFrames(3);
        Controller().OnInterstitialStarted +=
            {this, [this](const std::string& trigger) { _triggers.push_back(trigger); }};
        // A break is due after 20 s, while the idle ad is put off to 1000 s, far beyond what the
        // tests let pass. One kind of ad thus does not disturb a test of the other; the tests that
        // want the idle ad lower its time.
        Controller().adBreakController->breakTimerCooldown = 20;
        Controller().adInteractivityController->interactivityTriggerTime = 1000;
    }

    AdsController& Controller() const { return *Game().adsController; }
    GUIController& Gui() const { return *Game().guiController; }
    bool IsBreakShown() const { return Controller().adBreakController->IsAdBreakShown(); }

    // Gives the popover one second, or four frames, to open and another to close, so that what its
    // closing sets off has happened on return.
    void OpenAndClose(UI::GUIPopover& popover) {
        popover.Show();
        Pass(1);
        popover.Hide();
        Pass(1);
    }

    std::vector<std::string> _triggers;
};

TEST_F(ForcedAds, NothingIsForcedUntilTheSwitchIsOn) {
    // With the switch off, each way to an ad is tried: a popover closes, 25 s pass, which is more
    // than the 10 s of the idle ad and the 20 s of the break, and the banner is asked for.
    Controller().adInteractivityController->interactivityTriggerTime = 10;
    OpenAndClose(Gui().PrisonTargetsPopover());
    Controller().adBreakController->ResetBreakTimer();
    Pass(25);
    Controller().UpdateBanner(true);
    EXPECT_THAT(_triggers, IsEmpty());
    EXPECT_FALSE(IsBreakShown() || Ads::IsBannerShown());

    Controller().SetAdsActive(true);
    // The same popover now brings an interstitial, named by the popover's id and "_closed". The
    // banner comes with the switch, without another call of UpdateBanner.
    OpenAndClose(Gui().PrisonTargetsPopover());
    EXPECT_THAT(_triggers, ElementsAre(Gui().PrisonTargetsPopover().Id() + "_closed"));
    EXPECT_TRUE(Ads::IsBannerShown());
    // The ad has to be ended here. If it were still on the screen below, that alone could be why
    // no second one starts.
    ASSERT_TRUE(EndAd());

    Controller().SetAdsActive(false);
    OpenAndClose(Gui().PrisonTargetsPopover());
    EXPECT_EQ(_triggers.size(), 1u);
}

TEST_F(ForcedAds, ABreakWaitsForTheShopToCloseAndPaysForItsAd) {
    Controller().SetAdsActive(true);
    Gui().ShopPopover().Show();
    // These 21 s outlast the cooldown of 20, so a break is due while the shop is open. Closing the
    // shop does not bring it at once: it is absent after 13 s and there after 13 + 3 = 16 s.
    Pass(21);
    Gui().ShopPopover().Hide();
    Pass(13);
    EXPECT_FALSE(IsBreakShown());
    Pass(3);
    ASSERT_TRUE(IsBreakShown());

    // Read before the player continues, so that the 5 added are the pay for this ad. The single
    // trigger below also shows that closing the shop forced no interstitial of its own.
    const int money = Game().dataProvider->GetMoneyCount();
    Gui().AdBreakPopup().OnContinue();
    ASSERT_TRUE(EndAd());
    EXPECT_THAT(_triggers, ElementsAre("ad_break"));
    EXPECT_EQ(Game().dataProvider->GetMoneyCount(), money + 5);
}

TEST_F(ForcedAds, AFailedInterstitialLeavesTheBreakPaused) {
    Controller().SetAdsActive(true);
    Engine::Get<Sdk::LocalAdMediation>().failsToShow = true;
    // The call returns true although the ad then fails to show, so its result does not tell a
    // caller that an ad was seen. The 30 s that follow would be enough for a break after 20 if the
    // timer were running.
    EXPECT_TRUE(Controller().TryShowInterstitial("test"));
    Pass(30);
    EXPECT_FALSE(IsBreakShown());
}

TEST_F(ForcedAds, TheIdleAdCountsFromTheEndOfTheLastTouch) {
    // Moves the break out of the way, so that the idle ad is the one that can start in the 15 + 9
    // + 2 = 26 s of this test.
    Controller().adBreakController->breakTimerCooldown = 1000;
    Controller().adInteractivityController->interactivityTriggerTime = 10;
    Controller().SetAdsActive(true);
    Input::Inject::FingerDown(1, {900, 300});
    // Holding the finger down for 15 s brings no ad, although the limit is 10. After the release 9
    // s are too few and 11 are enough, so the count starts at the release and not at the press.
    Pass(15);
    Input::Inject::FingerUp(1, {900, 300});
    Pass(9);
    EXPECT_THAT(_triggers, IsEmpty());
    Pass(2);
    EXPECT_THAT(_triggers, ElementsAre("interactivity"));
}

using GameAnalytics = GameTest;

TEST_F(GameAnalytics, PlayIsReported) {
    StartGame();
    Playtest::AutoPlayer player({.runsErrands = false});
    const auto isInTheYard = [this] {
        return Game().playerMovementTracker->CurrentRoom() == Game().prisonController->yardRoomController;
    };
    // The two goals are awaited in turn, first the yard and then a level above 1, because the
    // events expected below come from the play that leads to them.
    ASSERT_TRUE(player.PlayUntil(isInTheYard, 600));
    ASSERT_TRUE(player.PlayUntil([this] { return Game().dataProvider->GetCurrentLevelData().level > 1; }, 400));
    // A new AnalyticsLog starts at the first byte, so this takes everything that was logged since
    // the game started.
    const std::vector<std::string> events = AnalyticsLog().Take();
    for (const char* expected :
         {R"(nonwish_activities {"main_lever_toggle":""})", R"(nonwish_activities {"door_opened":)",
          R"(pick_up {"pick_up_wish_item":)", "task_started {", "task_complete {", "wish_confirmed {",
          "wish_complete {", R"(profile_level_up {"1":""})"}) {
        // Each expected text is matched as a part of a line. Those cut off after a brace or a
        // colon leave open the values that depend on how the play went.
        EXPECT_THAT(events, testing::Contains(HasSubstr(std::string("AppMetrica ") + expected)));
    }
}

TEST_F(GameAnalytics, OnlyTheLockOfAnUnbuiltRoomIsReportedAsAimedAt) {
    StartGame();
    AnalyticsLog log;
    // Throws away what start-up has logged, so that the checks below see what the calls of onAim
    // add.
    log.Take();
    auto& onAim = Scene::Find<PlayerObjectsInteractor>()->OnObjectInteractionStart;
    Locker& locker = Game().prisonController->KitchenRoomController().CageDoor().Locker();
    // The event is raised directly, which saves walking the player up to the lock. The room's lock
    // has no building data yet, so nothing may be reported.
    onAim(locker, PlayerInteractionType::Regular);
    EXPECT_THAT(log.Take(), IsEmpty());

    // The building data makes this the lock of an unbuilt room. Two calls follow but one event is
    // allowed, so the two kinds of interaction must not both be reported.
    locker.SetInteractionData(BuildingInteractionData());
    onAim(locker, PlayerInteractionType::Combat);
    onAim(locker, PlayerInteractionType::Regular);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("closed_building_aimed")));
}

TEST_F(GameAnalytics, SettingsAreReportedInBandsWhenThePopoverCloses) {
    StartGame();
    GUISettingsPopover& settings = Game().guiController->SettingsPopover();
    settings.Show();
    Pass(1);
    AnalyticsLog log;
    log.Take();
    // The values are set in one order and expected in another: the reports come as music, sound,
    // frame rate and sensitivity, whatever was touched first.
    settings.sensitivitySlider->SetValue(settings.sensitivitySlider->MaxValue());
    settings.OnSet60FPS();
    settings.soundSlider->SetValue(0.2f);
    settings.musicSlider->SetValue(0);
    settings.Hide();
    Pass(1);
    std::vector<std::string> events = log.Take();
    // Other events may be logged in the same stretch, so they are removed to let the rest be
    // compared exactly and in order.
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("AppMetrica user_settings"); });
    // A value on a boundary belongs to the band below it, as 0.2 gives "0-0.2". Zero is reported
    // as itself, and the slider's maximum falls into the top band.
    EXPECT_THAT(
        events,
        ElementsAre(HasSubstr(R"({"music_value_changed":"0"})"), HasSubstr(R"({"sound_value_changed":"0-0.2"})"),
                    HasSubstr(R"({"fps_changed":"60"})"), HasSubstr(R"({"sensitivity_value_changed":"0.8-1.0"})")));
}

TEST_F(GameAnalytics, ARewardedPlacementNestsAndAResultAfterARestartIsDropped) {
    StartGame();
    std::vector<bool> results;
    // The test owns this callback and outlives the scene, so a dead owner is not the reason for
    // the missing second result below.
    const Callback<bool> record{this, [&](bool result) { results.push_back(result); }};
    // The two parts of the placement are nested in one event and joined by a dot in the other.
    // Closing the ad early gives the result false and the "failed" event.
    Game().adsController->ShowRewardedAd(record, {"weapons", "bat"});
    ASSERT_TRUE(EndAd(false));
    EXPECT_THAT(AnalyticsLog().Take(), IsSupersetOf({R"(AppMetrica rewardables {"weapons":{"bat":"started"}})",
                                                     R"(AppMetrica ad_started {"reward":"weapons.bat"})",
                                                     R"(AppMetrica rewardables {"weapons":{"bat":"failed"}})"}));

    Game().adsController->ShowRewardedAd(record, "recover");
    // The scene is replaced while the ad is still up. EndAd must find the ad and finish it, yet
    // its result has to be dropped, so the list keeps the one false of the first ad.
    Scene::LoadNow(Content::SceneNames::GameByPath);
    ASSERT_TRUE(EndAd());
    EXPECT_THAT(results, ElementsAre(false));
}

using AnalyticsSender = ServicesTest;

// The sender is called directly, without a game around it. Whole lines are compared in order, so
// the nine calls must log exactly nine lines, and a placement with no parts gives an empty object.
TEST_F(AnalyticsSender, EventsThatPlayDoesNotReachHaveTheirNamesAndValues) {
    StartServices();
    _log.Take();
    const Firebase::AnalyticsEventsSender sender;
    sender.SendStartFollowingEvent();
    sender.SendStopFollowingEvent();
    sender.SendTaskSetEvent("book");
    sender.SendInterstitialWatchStartedEvent("ad_break");
    sender.SendInterstitialWatchCompletedEvent("ad_break");
    sender.SendDayStartedEvent(2);
    sender.SendStageCompletedEvent("walk");
    sender.SendTutorialStepEvent("riot");
    sender.SendRewardedAdStartedEvent(AdPlacement());
    EXPECT_THAT(_log.Take(),
                ElementsAre(R"(AppMetrica pick_up {"pick_up_prisoner":""})",
                            R"(AppMetrica pick_up {"pick_up_prisoner_stop":""})",
                            R"(AppMetrica wish_active {"book":""})", R"(AppMetrica inter_watch_start {"ad_break":""})",
                            R"(AppMetrica inter_watch_finished {"ad_break":""})", R"(AppMetrica day_started {"2":""})",
                            R"(AppMetrica stage_completed {"walk":""})", R"(AppMetrica tutorial {"riot":""})",
                            "AppMetrica rewardables {}"));
}

} // namespace
