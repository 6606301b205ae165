/*
 * Checks what the game reports to its analytics providers, and how the exchange rates, the
 * connection check and the local log file behave when something fails. The local analytics write a
 * line for each report, beginning with the provider's name, and `_log.Take` returns the lines
 * since it was last called. Most tests therefore take and drop the lines of the start before they
 * act. `TakeErrors` does the same for logged errors. The network tests talk to a loopback server
 * through `AwaitNetwork`, which polls a condition, and the last tests work on the log file itself.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "platform/application/Application.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/Sdk.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/WholeFile.h"
#include "services/game/analytics/CrashAnalytics.h"
#include "services/master/ads/Ads.h"
#include "services/master/analytics/Analytics.h"
#include "services/master/core/Network.h"
#include "services/master/core/Startup.h"
#include "services/master/revenue/ConversionValues.h"
#include "services/master/revenue/UsdCurrency.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/LoopbackServer.h"

using namespace Vexmoor::Master;
using namespace testing;

namespace {

using AnalyticsTest = ServicesTest;
using Provider = AnalyticsProviderType;

// One rate cannot be read as a number, and the comma after the last one is not strict JSON.
// Neither may cost the game the euro rate.
constexpr const char* Rates =
    "{\n  \"date\": \"2026-06-01\",\n  \"usd\": {\n    \"odd\": \"n/a\",\n    \"eur\": 0.92,\n  }\n}";

TEST_F(AnalyticsTest, EachProviderReportsTheThreeFormsItsOwnWayAndLateStartersCatchUp) {
    _settings.analyticsSettings.loggedProviders = Provider::Tenjin;
    // `Start` alone leaves only AppMetrica ready. The others have to keep the events until they
    // have started, which the `Pass(1)` below lets them do.
    Startup::Start(_settings);
    _log.Take();
    const auto all = AnalyticsProviderTypes::All();
    Analytics::SendEvent(all, "bare");
    Analytics::SendEvent(all, "valued", "");
    // The keys are deliberately out of alphabetical order, as the reports must keep the order
    // given. Firebase also gets the number as text: `"b":"1"`.
    Analytics::SendEvent(all, "mapped", Analytics::Values{{"b", 1}, {"a", "x"}});
    EXPECT_THAT(_log.Take(), ElementsAre("AppMetrica bare {}", R"(AppMetrica valued {"":""})",
                                         R"(AppMetrica mapped {"b":1,"a":"x"})"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[Analytics] [Tenjin] Tenjin can't send event with values!"));

    Pass(1);
    // A superset, because the providers that start now write lines of their own among the events
    // they held back.
    EXPECT_THAT(_log.Take(),
                IsSupersetOf({"Firebase bare {}", R"(Firebase valued {"":""})", R"(Firebase mapped {"b":"1","a":"x"})",
                              "Tenjin bare {}", R"(Tenjin valued {"value":""})", "Facebook activate_app {}"}));
}

TEST_F(AnalyticsTest, ADisabledOrUnavailableProviderReceivesNothing) {
    // Firebase is enabled but its dependencies are unavailable, and the rest are not enabled at
    // all, so each way of being left out is covered and Tenjin alone remains.
    _settings.analyticsSettings.enabledProviders = AnalyticsProviderTypes(Provider::Firebase) | Provider::Tenjin;
    Engine::Get<Sdk::LocalAnalytics>().dependencyStatus = Sdk::DependencyStatus::Unavailable;
    StartServices();
    _log.Take();
    Analytics::SendEvent(AnalyticsProviderTypes::All(), "event");
    EXPECT_THAT(_log.Take(), ElementsAre("Tenjin event {}"));
}

TEST_F(AnalyticsTest, AnInstallIsReportedOnlyOnTheFirstStart) {
    Engine::Get<Sdk::LocalAnalytics>().attribution = {{"ad_network", "posters"}};
    StartServices();
    EXPECT_THAT(_log.Take(), AllOf(Contains(R"(AppMetrica new_install {"ad_network":"posters"})"),
                                   Contains("AppMetrica new_session {}"),
                                   Contains(HasSubstr(R"("FirstActivationAsUpdate":false)"))));
    // The saved data outlives the restart, which makes the second start a returning player's. The
    // log was taken before it, so a `new_install` found afterwards could only come from the second
    // start.
    RestartEngine();
    StartServices();
    EXPECT_THAT(_log.Take(), AllOf(Not(Contains(HasSubstr("new_install"))),
                                   Contains(HasSubstr(R"("FirstActivationAsUpdate":true)"))));
}

TEST_F(AnalyticsTest, AnInterstitialIsReportedFromItsStartToItsShowEvents) {
    // Only Firebase receives the revenue, so the impression appears once, between the start and
    // the four show events.
    _settings.analyticsSettings.adRevenueReceivers = Provider::Firebase;
    StartServices();
    _log.Take();
    Ads::ShowInterstitialWithoutCooldown({}, "default");
    ASSERT_TRUE(EndAd());
    EXPECT_THAT(
        _log.Take(),
        ElementsAre(
            R"(AppMetrica ad_started {"inter":"default"})",
            R"(Firebase ad_impression {"ad_platform":"local","ad_source":"default","ad_unit_name":"inter","ad_format":"Interstitial","value":0.0,"currency":"USD"})",
            R"(AppMetrica inter_show {"default":""})", R"(AppMetrica IA_show {"default":""})",
            R"(AppMetrica IR_show {"default":""})", R"(AppMetrica IRA_show {"default":""})"));
}

TEST_F(AnalyticsTest, APurchaseIsReportedExactlyAndItsReceiptIsNeverWrittenDown) {
    StartServices();
    _log.Take();
    std::vector<std::string> lines;
    Log::OnLine() += {this, [&](LogLevel, const std::string& line) { lines.push_back(line); }};
    // The order is JSON in a string, inside a payload that is again a string inside the receipt.
    // The quantity of 2 is found only at the innermost level, so reporting it proves that all the
    // layers were unpacked.
    const Json payload = Json::Dictionary({{"signature", "SECRET"}, {"json", R"({"orderId":"SECRET","quantity":2})"}});
    const Json receipt =
        Json::Dictionary({{"Store", "Play"}, {"TransactionID", "SECRET"}, {"Payload", payload.Dump()}});
    // 2.01 has no exact binary form and lies slightly below. Multiplied by a million as a `double`
    // and cut to a whole number it would give 2009999; `Decimal` keeps it at 2010000.
    const StoreProduct product{0, "keys", Decimal(2.01), "EUR", receipt.Dump()};

    for (PlatformKind platform : {PlatformKind::Ios, PlatformKind::Android}) {
        Application::SetPlatform(platform);
        Analytics::SendIapRevenue(product);
    }
    Analytics::SendIapRevenue(product, R"({"Store": "fake"})");
    Analytics::SendIapRevenue(product, "SECRET");

    const std::vector<std::string> sent = _log.Take();
    ASSERT_THAT(sent, SizeIs(4));
    EXPECT_EQ(sent[2],
              R"(AppMetrica revenue {"PriceMicros":2010000,"Currency":"EUR","ProductID":"keys","Quantity":2})");
    EXPECT_THAT(sent, Each(Not(HasSubstr("SECRET"))));
    // The secret must stay out of the game's own log as well as the reports: the payload lines end
    // at the colon, and the third line may not quote the receipt.
    EXPECT_THAT(
        lines,
        ElementsAre("[Analytics] IOS IAP Payload: ", "[Analytics] Android IAP Payload: ", Not(HasSubstr("SECRET"))));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(AnalyticsTest, ConversionValuesOnlyRiseAndPauseOnTheSecondDay) {
    ConversionValues values(Sdk::Tenjin());
    values.SendAdConversionValue(0.004f);
    values.SendAdConversionValue(0.007f);
    values.SendAdConversionValue(0.001f);
    // The clock jumps to 30 hours, so the 0.9 falls on the second day. The next 20 hours bring it
    // to 50, past the end of that day.
    Engine::RunFrame(30 * 3600);
    values.SendAdConversionValue(0.9f);
    Engine::RunFrame(20 * 3600);
    values.SendAdConversionValue(0);
    values.SendSubscriptionConversionValue(5);
    values.SendSubscriptionConversionValue(5);
    // Seven calls leave four lines, and the values in them only go up: 1, 2, 50, 56.
    EXPECT_THAT(_log.Take(),
                ElementsAre(EndsWith(R"({"value":1,"coarse":"low"})"), EndsWith(R"({"value":2,"coarse":"low"})"),
                            EndsWith(R"({"value":50,"coarse":"high"})"), EndsWith(R"({"value":56,"coarse":null})")));
}

TEST_F(AnalyticsTest, RatesComeFromTheFirstAddressThatAnswersProperly) {
    const LoopbackServer server(Rates);
    UsdCurrency::Initialize({server.Url("/500"), server.Url("/huge"), server.Url("/rates"), server.Url("/never")});
    ASSERT_TRUE(LoopbackServer::AwaitNetwork([] { return UsdCurrency::GetFrom(1, "eur") > 0; }));
    // The rates say how much one dollar buys, so converting to dollars divides: 10 / 0.92 = 10.87.
    // The code is found in capitals too.
    EXPECT_NEAR(UsdCurrency::GetFrom(10, "EUR"), 10.87f, 0.01f);
    EXPECT_EQ(UsdCurrency::GetFrom(10, "odd"), 0);
    // The addresses are tried in order, and the third answers properly, so the fourth is not
    // asked.
    EXPECT_EQ(server.RequestCount(), 3);
}

TEST_F(AnalyticsTest, RatesAreAskedForAgainAfterThirtySeconds) {
    const LoopbackServer server;
    UsdCurrency::Initialize({server.Url("/500")});
    int frames = 0;
    // `&&` starts counting frames only once the request has arrived. The 200 more give the failed
    // answer time to come back before the clock is moved on.
    ASSERT_TRUE(LoopbackServer::AwaitNetwork([&] { return server.RequestCount() == 1 && ++frames > 200; }));
    Pass(29);
    EXPECT_EQ(server.RequestCount(), 1);
    Pass(60);
    EXPECT_TRUE(LoopbackServer::AwaitNetwork([&] { return server.RequestCount() >= 2; }));
}

TEST_F(AnalyticsTest, OnlyAPromptSuccessCountsAsOnline) {
    const LoopbackServer server;
    _settings.adsSettings.pingNetworkCooldown = 1;
    // A 304 is no error but no success either, and a slow answer counts as none.
    for (const char* path : {"/304", "/404", "/slow"}) {
        RestartEngine();
        _settings.adsSettings.connectivityCheckUrl = server.Url(path);
        Startup::Start(_settings);
        EXPECT_TRUE(Network::HasConnection()) << "until the first check ends";
        EXPECT_TRUE(LoopbackServer::AwaitNetwork([] { return !Network::HasConnection(); })) << path;
    }

    RestartEngine();
    _settings.adsSettings.pingNetworkCooldown = 10;
    _settings.adsSettings.connectivityCheckUrl = server.Url("/204");
    Startup::Start(_settings);
    // The same server has already answered the paths above, so its count does not start from zero.
    const int before = server.RequestCount();
    // A second check follows only when the first has been counted.
    ASSERT_TRUE(LoopbackServer::AwaitNetwork([&] { return Pass(0.25f), server.RequestCount() >= before + 2; }));
    // The connection also counts as present before any check has ended. Waiting for the second
    // request is what makes this the outcome of a real answer.
    EXPECT_TRUE(Network::HasConnection());
    // An unreachable network overrules the last good check at once, without waiting for the next
    // one.
    Application::SetNetworkReachable(false);
    EXPECT_FALSE(Network::HasConnection());
}

TEST_F(AnalyticsTest, AMissingReferenceIsReportedByItsPlace) {
    // `Ref` needs the `::` because gmock has a `testing::Ref`, which the using directive above
    // also brings in.
    const ::Ref<SceneObject> object = SceneObject::Create("Seat");
    CrashAnalytics::SendCrashEventIfValueIsNull(object, "MediaState", "OnEnter", "_seat");
    object->Destroy();
    RunFrames();
    // The reference is still held, but its object is destroyed, and that has to count as null. The
    // single line in the log shows that the first call, on the living object, reported nothing.
    CrashAnalytics::SendCrashEventIfValueIsNull(object, "MediaState", "OnEnter", "_seat", "id=3");
    EXPECT_THAT(
        _log.Take(),
        ElementsAre(R"(Crashlytics exception {"message":"nullables.MediaState.OnEnter._seat.id=3","fatal":false})"));
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

// The data folder keeps it, whole, and writes it with the next line.
TEST_F(AnalyticsTest, ALineThatDoesNotFitOnTheDiskIsNeverCut) {
    Sdk::CrashReporter().Log("before");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Leaves room for 20 more bytes, so the next line could be written only in part. The hard
    // limit stays as it is, since an ordinary process could not raise it again.
    const rlimit tight{DataFiles::Read(Sdk::LocalAnalytics::FileName).size() + 20, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Sdk::CrashReporter().Log(std::string(100, 'x'));
    // The limit holds for every file the process writes, so it is lifted before anything is
    // checked.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_THAT(WholeFile::Read(DataFiles::PathOf(Sdk::LocalAnalytics::FileName)), EndsWith("\"before\"}}\n"));
    Sdk::CrashReporter().Log("after");
    EXPECT_THAT(_log.Take(), ElementsAre(R"(Crashlytics log {"message":"before"})",
                                         R"(Crashlytics log {"message":")" + std::string(100, 'x') + R"("})",
                                         R"(Crashlytics log {"message":"after"})"));
}

TEST_F(AnalyticsTest, TheLocalFileKeepsItsNewestWholeLinesWithinItsCap) {
    // About 3 MB in all. The number at the end of each line tells the newest from the rest.
    for (int i = 0; i < 30; ++i) Sdk::CrashReporter().Log(std::string(100'000, 'x') + std::to_string(i));
    EXPECT_LE(DataFiles::Read(Sdk::LocalAnalytics::FileName).size(), Sdk::LocalAnalytics::MaxFileBytes);
    EXPECT_THAT(_log.Take().back(), EndsWith("x29\"}"));
}

// Even one far larger than any file the game reads, such as one left there by hand.
TEST_F(AnalyticsTest, AnOversizedLocalFileIsCutToItsNewestLines) {
    std::string lines;
    while (lines.size() <= DataFiles::MaxFileBytes) lines += std::string(999, 'x') + "\n";
    WholeFile::Replace(DataFiles::PathOf(Sdk::LocalAnalytics::FileName), lines);
    Sdk::CrashReporter().Log("newest");
    const std::string kept = DataFiles::Read(Sdk::LocalAnalytics::FileName);
    EXPECT_LE(kept.size(), Sdk::LocalAnalytics::MaxFileBytes);
    // The file was filled with lines of 1000 bytes, so a cut in the middle of one would leave
    // fewer than 999 letters before the first line break.
    EXPECT_THAT(kept, StartsWith(std::string(999, 'x') + "\n"));
    EXPECT_THAT(kept, EndsWith("{\"message\":\"newest\"}}\n"));
}

TEST_F(AnalyticsTest, TheLocalFileIsNeverWrittenThroughALinkInItsPlace) {
    DataFiles::Write("Other", "kept");
    // Throws if the log file already exists, so nothing may be logged before this point.
    std::filesystem::create_symlink(DataFiles::PathOf("Other"), DataFiles::PathOf(Sdk::LocalAnalytics::FileName));
    Sdk::CrashReporter().Log("line");
    EXPECT_EQ(DataFiles::Read("Other"), "kept");
}

} // namespace
