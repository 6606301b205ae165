/*
 * Plays through the rules for when an ad may appear and what the game gets back from it, on a
 * local mediation that shows no real ads. A test changes `_settings` or the mediation's switches,
 * starts the services, moves the clock with `Pass`, and asks `Ads` for an ad. `EndAd` closes the
 * one on screen and tells whether there was one. Results come in through `_record`, and
 * `TakeResults` hands them over. Settings are set before `StartServices`, while the mediation's
 * failures can be switched at any point.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "platform/application/Application.h"
#include "platform/audio/AudioListener.h"
#include "platform/canvas/Button.h"
#include "platform/core/Lists.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/sdk/LocalAdMediation.h"
#include "services/master/ads/Ads.h"
#include "services/master/ads/LocalAd.h"
#include "tests/services/ServicesTest.h"

using namespace Vexmoor::Master;
using testing::ElementsAre;

namespace {

class AdPolicy : public ServicesTest {
protected:
    static Sdk::LocalAdMediation& Mediation() { return Engine::Get<Sdk::LocalAdMediation>(); }
    // Counts from the real clock, so whatever time starting the services took is already included:
    // at 4 seconds, a target of 89 passes 85.
    static void PassUntil(double realSeconds) { Pass(static_cast<float>(realSeconds - Time::Real())); }

    static void LeaveAndReturn(float seconds) {
        Application::SetPaused(true);
        Engine::RunFrame(seconds);
        Application::SetPaused(false);
    }

    // Empties the list as it reads it, so each expectation sees only what came since the last one,
    // and a result reported twice shows up as an extra element.
    std::vector<bool> TakeResults() { return std::exchange(_results, {}); }

    std::vector<bool> _results;
    const Callback<bool> _record{this, [this](bool result) { _results.push_back(result); }};
};

TEST_F(AdPolicy, TheFirstInterstitialWaitsLongerInTheFirstSessionThanInLaterOnes) {
    // The second round is the later session, since the restart at the end of the first keeps what
    // was saved. The waits are tried one second short, at 89 and 59, and then on the second.
    for (int cooldown : {90, 60}) {
        StartServices();
        PassUntil(cooldown - 1);
        Ads::ShowInterstitial(_record);
        EXPECT_THAT(TakeResults(), ElementsAre(false));

        Pass(1);
        Ads::ShowInterstitial(_record);
        ASSERT_TRUE(EndAd());
        EXPECT_THAT(TakeResults(), ElementsAre(true));
        EXPECT_NEAR(Ads::GetInterstitialCooldownRemainder(), 60, 0.3f);
        RestartEngine();
    }
}

TEST_F(AdPolicy, AnAdFreezesTimeSoundAndKeysAndRestoresThemBeforeItsResult) {
    StartServices();
    Time::SetScale(0.5f);
    Input::Inject::KeyDown(Key::W);
    // Stays empty if the callback never runs, so the comparison with 0.5 also proves that it was
    // called. A scale of 0 there would mean that the result came before time was restored.
    std::optional<float> scaleAtResult;
    Ads::ShowRewarded({this, [&] { scaleAtResult = Time::Scale(); }});
    RunFrames();
    EXPECT_TRUE(Time::Scale() == 0 && AudioListener::IsPaused() && !Input::IsHeld(Key::W));
    EXPECT_FALSE(Ads::IsAdReady(AdType::Rewarded));

    ASSERT_TRUE(EndAd());
    EXPECT_EQ(scaleAtResult, 0.5f);
    EXPECT_TRUE(!AudioListener::IsPaused() && Input::IsHeld(Key::W));
}

TEST_F(AdPolicy, ARewardedAdReportsOnceAndIsReadyAgainForItsOwnCallback) {
    StartServices();
    // Asks for the next ad from inside the result of the first, so the service must be done with
    // the first before it calls back. The second `EndAd` finds an ad only if that request was
    // accepted.
    Ads::ShowRewarded({this, [this](bool result) {
                           _record(result);
                           Ads::ShowRewarded(_record);
                       }});
    ASSERT_TRUE(EndAd(true));
    EXPECT_THAT(TakeResults(), ElementsAre(true));
    ASSERT_TRUE(EndAd(false));
    EXPECT_THAT(TakeResults(), ElementsAre(false));
    EXPECT_NEAR(Ads::GetInterstitialCooldownRemainder(), 60, 0.3f) << "even an unearned reward restarts it";

    Mediation().failsToShow = true;
    Ads::ShowRewarded(_record);
    Pass(1);
    EXPECT_THAT(TakeResults(), ElementsAre(false));
    EXPECT_TRUE(Ads::IsAdReady(AdType::Rewarded));
}

TEST_F(AdPolicy, AFailedLoadIsRetriedAndHoldsUpThePreloadMeanwhile) {
    Mediation().failsToLoad = true;
    StartServices();
    // The first load has failed by now, so only a retry can bring the ad. It comes between 3 and 8
    // seconds later.
    Mediation().failsToLoad = false;
    Pass(3);
    EXPECT_FALSE(Ads::IsAdReady(AdType::Rewarded));
    Pass(5);
    EXPECT_TRUE(Ads::IsAdReady(AdType::Rewarded));
}

TEST_F(AdPolicy, SkipAndFallbackModesStandInForARewardedAdThatIsNotThere) {
    _settings.adsSettings.appLovin.autoLoad = {AdType::Interstitial};
    StartServices();
    Ads::ShowRewarded(_record);
    // Still the long first wait running down. An ad that was shown would have set it to 60, so a
    // rewarded ad that could not be shown leaves it alone.
    EXPECT_NEAR(Ads::GetInterstitialCooldownRemainder(), 84, 0.3f);

    Ads::SetSkipMode(true);
    EXPECT_FALSE(Ads::IsAdReady(AdType::Rewarded));
    Ads::ShowRewarded(_record);
    // The false is from the request before skip mode, the true from the one in it, which pays out
    // with no ad to end. Readiness stays false all the same.
    EXPECT_THAT(TakeResults(), ElementsAre(false, true));

    Ads::SetSkipMode(false);
    // Unlike skip mode, this puts up an ad that has to be ended before the reward comes, although
    // only interstitials were loaded.
    Ads::SetRewardsFallbackMode(true);
    EXPECT_TRUE(Ads::IsAdReady(AdType::Rewarded));
    Ads::ShowRewarded(_record);
    ASSERT_TRUE(EndAd());
    EXPECT_THAT(TakeResults(), ElementsAre(true));
}

TEST_F(AdPolicy, OfflineTheHouseAdStandsInAndCannotBeClosedAtOnce) {
    _settings.adsSettings.appLovin.autoLoad = {};
    _settings.adsSettings.storeDetailsUrl = "https://store.example/?id=";
    StartServices();
    PassUntil(90);
    AudioListener::SetVolume(0.7f);
    ASSERT_TRUE(Ads::IsAdReady(AdType::Interstitial)) << "with no address to check, the device counts as offline";
    Ads::ShowInterstitial(_record, "break");
    LocalAd& ad = *Scene::Find<LocalAd>();
    // The button appears between 5.5 and 6.25 seconds while the time scale is 0, so its countdown
    // cannot run on scaled time.
    Pass(5.5f);
    EXPECT_TRUE(Time::Scale() == 0 && AudioListener::Volume() == 0);
    EXPECT_FALSE(ad.closeAdButton->Node().IsActive());

    std::string opened;
    Application::OnOpenUrl() += {this, [&](const std::string& url) { opened = url; }};
    ad.GoToUrl();
    EXPECT_EQ(opened, "https://store.example/?id=com.vexmoor.pigeonpost");

    Pass(0.75f);
    ASSERT_TRUE(ad.closeAdButton->Node().IsActive());
    ad.closeAdButton->OnClick();
    EXPECT_TRUE(Time::Scale() == 1 && AudioListener::Volume() == 0.7f);
    EXPECT_THAT(TakeResults(), ElementsAre(true));
    EXPECT_EQ(_log.Take().back(), R"(AppMetrica local_show {"break":""})");
    EXPECT_FALSE(Ads::IsAdReady(AdType::Interstitial));
}

TEST_F(AdPolicy, AnAppOpenAdFollowsOnlyALongAbsenceThatWasNotAnAdsOwn) {
    _settings.adsSettings.appOpenAdsActive = true;
    StartServices();
    // Exactly 180 seconds is not yet long enough; the absence has to be longer.
    LeaveAndReturn(180);
    EXPECT_FALSE(EndAd());
    LeaveAndReturn(181);
    EXPECT_TRUE(EndAd());

    Ads::SkipNextAppOpen();
    LeaveAndReturn(181);
    EXPECT_FALSE(EndAd());

    Ads::ShowRewarded({});
    ASSERT_TRUE(EndAd(false));
    LeaveAndReturn(181);
    EXPECT_FALSE(EndAd()) << "the flag stays set after an unrewarded close";
}

TEST_F(AdPolicy, TheBannerWaitsForItsPreloadAndGivesWayToNoAdsReasons) {
    _settings.adsSettings.showBannerOnStart = true;
    StartServices();
    const auto isUp = [] {
        return Contains(Scene::TopLevelObjects() | std::views::transform(&SceneObject::Name),
                        std::string("AdBanner(Clone)"));
    };
    EXPECT_TRUE(isUp());
    // Subscribed after the banner is up, so its first appearance is not among the results.
    Ads::OnBannerState() += _record;

    // It takes both removals to undo the 3. After the first the banner stays down, and the
    // `ShowBanner` in between is neither obeyed nor reported.
    Ads::AddNoAdsReasons(3);
    Ads::ShowBanner();
    Ads::RemoveNoAdsReasons(1);
    Pass(1);
    EXPECT_FALSE(isUp());
    Ads::RemoveNoAdsReasons(2);
    Pass(1);
    EXPECT_TRUE(isUp());
    EXPECT_THAT(TakeResults(), ElementsAre(false, true));
}

TEST_F(AdPolicy, CallbacksHearTheTypesOfTheirMaskAndPlacementsWithoutTheVersion) {
    StartServices();
    std::vector<std::string> heard;
    const Callback<const std::string&> onStarted{this,
                                                 [&](const std::string& placement) { heard.push_back(placement); }};
    Ads::AddStartedCallback(AdType::Interstitial | AdType::Rewarded, onStarted);
    // Takes back one type of the two, so the rewarded ad's start goes unheard and the
    // interstitial's is still heard.
    Ads::RemoveStartedCallback(AdType::Rewarded, onStarted);
    Ads::AddRevenueCallback(AdType::Rewarded,
                            {this, [&](const AdRevenueData& data) { heard.push_back(data.ToString()); }});
    // A revenue that is not a number must reach the callback as 0.
    Mediation().revenue = NAN;

    Ads::ShowRewarded({}, "recover");
    ASSERT_TRUE(EndAd());
    Ads::ShowInterstitialWithoutCooldown({});
    // The first line is the rewarded ad's revenue. The second is the start of the interstitial,
    // which was given no placement and so goes by the default name.
    EXPECT_THAT(heard, ElementsAre("0 USD revenue from recover", "placeholder"));
}

} // namespace
