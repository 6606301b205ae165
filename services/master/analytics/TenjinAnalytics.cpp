/*
 * Connects to Tenjin, feeds it events and revenue, and passes its install attribution on to
 * AppMetrica. `Start` leaves `Connect` to the ad mediation's ready event, and each gain of focus
 * calls it too, so `OnConnected` repeats its setup every time. Plain events go through
 * `TrySendEvent` and can wait for the connection, whereas revenue that comes before it is dropped.
 * The attribution import needs both services: it runs at once if AppMetrica is ready, or else on
 * its initialization event.
 */
#include "services/master/analytics/TenjinAnalytics.h"

#include "platform/sdk/Sdk.h"
#include "services/master/analytics/Analytics.h"
#include "services/master/core/Save.h"

namespace Vexmoor::Master {

namespace {

// Only the presence of this key counts; its value is not read here.
constexpr const char* InstalledKey = "Installed";

IAnalyticsProvider& AppMetricaProvider() {
    return Analytics::Provider(AnalyticsProviderType::AppMetrica);
}

void ReportAttribution(const Sdk::Attribution& attribution, bool isNewInstall) {
    Sdk::AppMetrica().ReportExternalAttribution("Tenjin", attribution);
    // Every answer is reported as external attribution, but the "new_install" event is for new
    // installs alone. Its value is "organic" if the answer names no "ad_network", and otherwise
    // the pair of that key and the network.
    if (!isNewInstall) return;
    const auto network = attribution.find("ad_network");
    if (network == attribution.end())
        return Analytics::SendEvent(AnalyticsProviderType::AppMetrica, "new_install", "organic");
    Analytics::SendEvent(AnalyticsProviderType::AppMetrica, "new_install",
                         Analytics::Values{{network->first, network->second}});
}

} // namespace

void TenjinAnalytics::Start() {
    if (!IsEnabled()) return;
    _apiKey = Settings().tenjin.apiKeyAndroid;
    Sdk::AdMediation().onInitialized += {this, &TenjinAnalytics::Connect};
}

void TenjinAnalytics::Connect() {
    // Asked again because `OnApplicationFocus` gets here without passing through `Start`.
    if (!IsEnabled()) return;
    // A repeated connection replaces the object. Nothing is lost, since the revenue totals, the
    // install time and the last sent value are kept in `Save`.
    _conversionValues.emplace(Sdk::Tenjin());
    Sdk::Tenjin().Connect(_apiKey, {IsLogged(), Settings().tenjin.optInOutUsingCMP, Settings().tenjin.storeType});
    OnConnected();
}

void TenjinAnalytics::OnConnected() {
    const AnalyticsSettings::TenjinSettings& settings = Settings().tenjin;
    if (settings.impressionsMethodType == ImpressionsMethod::Json) SubscribeJsonImpressions();
    if (settings.impressionsMethodType == ImpressionsMethod::Subscribe) Sdk::Tenjin().SubscribeToAdImpressions();
    if (settings.importAttributionToAppMetrica) ImportAttributionToAppMetrica();
    // The flag is set before listeners and postponed actions run, so both find the provider
    // initialized.
    _isInitialized = true;
    OnInitialized();
    RunPostponedActions();
}

void TenjinAnalytics::SubscribeJsonImpressions() {
    // Each ad format has its own paid event, so all of them have to be hooked.
    for (Sdk::AdFormat format : EnumValues<Sdk::AdFormat>()) {
        // Connecting again must not report each impression twice.
        auto& onRevenuePaid = Sdk::AdMediation().EventsOf(format).onRevenuePaid;
        onRevenuePaid -= {this, &TenjinAnalytics::OnAdRevenuePaidEvent};
        onRevenuePaid += {this, &TenjinAnalytics::OnAdRevenuePaidEvent};
    }
}

void TenjinAnalytics::OnAdRevenuePaidEvent(const std::string&, const Sdk::AdInfo* adInfo) {
    // A paid event may come without details, and then there is no impression to report.
    if (!adInfo) return;
    const Json impression = Json::Dictionary({{"creative_id", adInfo->creativeIdentifier},
                                              {"placement", adInfo->placement},
                                              {"format", adInfo->adFormat},
                                              {"country", Sdk::AdMediation().CountryCode()},
                                              {"ad_revenue_currency", "USD"},
                                              {"network_placement", adInfo->networkPlacement},
                                              {"revenue_precision", adInfo->revenuePrecision},
                                              {"ad_unit_id", adInfo->adUnitIdentifier},
                                              {"revenue", adInfo->revenue},
                                              {"network_name", adInfo->networkName}});
    Sdk::Tenjin().AdImpressionFromJson(impression.Dump());
}

void TenjinAnalytics::ImportAttributionToAppMetrica() {
    // Subscribes before asking for the state, so that one of the two paths leads to the request.
    // If AppMetrica is ready already, `RequestAttribution` runs now and takes the subscription off
    // again.
    AppMetricaProvider().OnInitialized += {this, &TenjinAnalytics::RequestAttribution};
    if (AppMetricaProvider().IsInitialized()) RequestAttribution();
}

void TenjinAnalytics::RequestAttribution() {
    AppMetricaProvider().OnInitialized -= {this, &TenjinAnalytics::RequestAttribution};
    // Has to be read before the key is written, or no install would ever look new. The answer
    // comes through a callback, so the result is captured by value; a second request, after a
    // regained focus for instance, finds the key and sends no "new_install".
    const bool isNewInstall = !Save::HasKey(InstalledKey);
    Save::SetInt(InstalledKey, 1);
    Sdk::Tenjin().GetAttributionInfo(
        {this, [isNewInstall](const Sdk::Attribution& answer) { ReportAttribution(answer, isNewInstall); }});
}

void TenjinAnalytics::SendEvent(const std::string& name, const std::optional<std::string>& value) {
    TrySendEvent({this, [name, value] { Sdk::Tenjin().SendEvent(name, value); }});
}

void TenjinAnalytics::SendEventWithValues(const std::string&, const Json&) {
    LogError("Tenjin can't send event with values!");
}

void TenjinAnalytics::SendAdRevenue(const std::string& name, const AdRevenueData& data) {
    // Sent as a plain event with the amount as its text value, and not postponed.
    if (_isInitialized) Sdk::Tenjin().SendEvent(name, data.adRevenue.ToString());
}

void TenjinAnalytics::SendIapRevenue(const std::string&, const IapRevenueData& data) {
    if (!_isInitialized) return;
    // The price is taken in dollars already, which is why the currency is fixed.
    const Json record = Json::Dictionary({{"ProductID", data.productID},
                                          {"Currency", "USD"},
                                          {"Quantity", data.quantity},
                                          {"UnitPrice", data.usdPrice}});
    Sdk::Tenjin().Transaction(record, Json::Dictionary({{"Data", data.data}, {"Signature", data.signature}}));
}

void TenjinAnalytics::SendIapRevenueNonValidated(const std::string&, const IapRevenueData&) {
    LogError("NonValidated Iap revenue not implemented for Tenjin yet");
}

void TenjinAnalytics::OnApplicationFocus(bool focus) {
    // Losing focus changes nothing; gaining it connects anew.
    if (focus) Connect();
}

} // namespace Vexmoor::Master
