/*
 * Starts the services for a test, moves their clock, works the ad on the screen and reads back the
 * analytics log. A test adjusts the settings, calls StartServices, acts, lets time go by with
 * Pass, ends an ad with EndAd and reads the new events with Take.
 */
#include "tests/services/ServicesTest.h"

#include <sstream>

#include "content/screens/AdScreens.h"
#include "platform/canvas/Button.h"
#include "platform/sdk/AdScreen.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/storage/DataFiles.h"
#include "services/master/core/Startup.h"

std::vector<std::string> AnalyticsLog::Take() {
    const std::string all = DataFiles::Read(Sdk::LocalAnalytics::FileName);
    // The exchange gives the old offset and stores the new length: with 100 bytes taken, a file of
    // 160 yields its last 60. The file may only grow between calls, as substr throws for an offset
    // past the end.
    std::istringstream lines(all.substr(std::exchange(_bytesTaken, all.size())));
    std::vector<std::string> taken;
    for (std::string line; std::getline(lines, line);) {
        const Json entry = Json::Parse(line);
        taken.push_back(entry.At("service").AsString() + " " + entry.At("event").AsString() + " " +
                        entry.At("parameters").Dump());
    }
    return taken;
}

ServicesTest::ServicesTest() {
    auto& mediation = _settings.adsSettings.appLovin;
    mediation.interstitialId.android = "inter";
    mediation.rewardedId.android = "reward";
    mediation.appOpenId.android = "open";
    mediation.bannerId.android = "banner";
    _settings.adsSettings.showBannerOnStart = false;
}

void ServicesTest::StartServices() {
    Content::DefineAdTemplates();
    Vexmoor::Master::Startup::Start(_settings);
    Pass(6);
}

void Pass(float seconds) {
    // A part of a frame counts as a whole one: 0.3 s make 1.2, and so two frames.
    for (int frame = 0; frame < seconds * 4; ++frame) Engine::RunFrame(0.25f);
}

bool EndAd(bool watchesToTheEnd) {
    const Ref<Sdk::AdScreen> screen = Scene::Find<Sdk::AdScreen>();
    if (!screen) return false;
    // Watching to the end takes one frame more than the ad lasts.
    Pass(watchesToTheEnd ? screen->realSeconds + 0.25f : 0.5f);
    const Ref<Button> button = watchesToTheEnd ? screen->finishButton : screen->closeButton;
    // A button that is not active could not be pressed by a player either, so the ad stays up and
    // the caller gets false.
    if (!button->Node().IsActive()) return false;
    button->OnClick();
    Pass(0.25f);
    return true;
}
