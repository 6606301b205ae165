/*
 * Turns the library's events and revenue records into AppMetrica SDK calls. `Start` activates the
 * SDK without asking whether the provider is enabled; every send then passes `CanReport`, which
 * asks for both. Plain events and events with values meet in `Report`, validated and non-validated
 * purchases in `ReportPurchase`, and each report is followed by a flush of the SDK's event buffer.
 * Nothing is queued here, so whatever arrives before activation is dropped.
 */
#include "services/master/analytics/AppMetricaAnalytics.h"

#include <fmt/core.h>

#include "platform/application/Application.h"
#include "platform/sdk/Sdk.h"
#include "services/master/analytics/Analytics.h"
#include "services/master/core/Save.h"

namespace Vexmoor::Master {

namespace {

constexpr const char* APPMETRICA_FIRST_LAUNCH = "Vexmoor_AppMetrica_FirstLaunch";

// AppOpen is reported as an interstitial, Rewarded and Banner under their own names, and whatever
// else the enumeration holds as "Other".
std::string ReportedAdType(AdType type) {
    switch (type) {
        case AdType::Interstitial:
        case AdType::AppOpen: return "Interstitial";
        case AdType::Rewarded:
        case AdType::Banner: return EnumName(type);
    }
    return "Other";
}

} // namespace

// Asks and clears in one step: on a fresh store the key is missing, the default 1 gives true and 0
// is written; from then on 0 is read and the answer is false, even within the same run.
bool AppMetricaAnalytics::IsFirstLaunch() {
    const bool isFirst = Save::GetInt(APPMETRICA_FIRST_LAUNCH, 1) == 1;
    if (isFirst) Save::SetInt(APPMETRICA_FIRST_LAUNCH, 0);
    return isFirst;
}

void AppMetricaAnalytics::Start() {
    const AnalyticsSettings::AppMetricaSettings& settings = Settings().appMetrica;
    // This spends the one true answer of `IsFirstLaunch`, so another caller that asks later gets
    // false. A fresh install passes "FirstActivationAsUpdate" as false, every later start as true.
    const Json options = Json::Dictionary({{"CrashReporting", settings.crashReporting},
                                           {"SessionTimeout", settings.sessionTimeout},
                                           {"LocationTracking", settings.locationTracking},
                                           {"Logs", IsLogged()},
                                           {"FirstActivationAsUpdate", !IsFirstLaunch()},
                                           {"DataSendingEnabled", settings.dataSendingEnabled},
                                           {"RevenueAutoTrackingEnabled", settings.revenueAutoTrackingEnabled}});
    Sdk::AppMetrica().Activate(settings.apiKey, options);
    // Raised only after activation, because Tenjin's attribution import listens for it and reports
    // straight to the AppMetrica SDK.
    OnInitialized();
    _isInitialized = true;
}

bool AppMetricaAnalytics::CanReport() const {
    return IsEnabled() && Sdk::AppMetrica().IsActivated();
}

void AppMetricaAnalytics::SendEvent(const std::string& name, const std::optional<std::string>& value) {
    // No value means no parameters at all. A value becomes the key of a one-entry dictionary, so
    // "new_install" with "organic" is sent as {"organic": ""}.
    if (!value) return Report(name, std::nullopt);
    SendEventWithValues(name, Json::Dictionary({{*value, ""}}));
}

void AppMetricaAnalytics::SendEventWithValues(const std::string& name, const Json& values) {
    Report(name, values.Dump());
}

void AppMetricaAnalytics::Report(const std::string& name, const std::optional<std::string>& parametersJson) {
    if (!CanReport()) return;
    Sdk::AppMetrica().ReportEvent(name, parametersJson);
    Sdk::AppMetrica().SendEventsBuffer();
}

void AppMetricaAnalytics::SendAdRevenue(const std::string&, const AdRevenueData& data) {
    if (!CanReport()) return;
    // The amount goes as text, which avoids a detour through floating point.
    Sdk::AppMetrica().ReportAdRevenue(Json::Dictionary({{"AdRevenue", data.adRevenue.ToString()},
                                                        {"Currency", data.currency},
                                                        {"AdType", ReportedAdType(data.adType)},
                                                        {"AdNetwork", data.adNetwork},
                                                        {"AdUnitId", data.adUnitId},
                                                        {"AdUnitName", data.adUnitName},
                                                        {"AdPlacementId", data.adPlacementId},
                                                        {"AdPlacementName", data.placement},
                                                        {"Precision", data.precision},
                                                        {"Payload", ToJson(data.payload)}}));
    Sdk::AppMetrica().SendEventsBuffer();
    Analytics::Log(fmt::format("Report {0}", data.ToString()), AnalyticsProviderType::AppMetrica);
}

void AppMetricaAnalytics::SendIapRevenue(const std::string&, const IapRevenueData& data) {
    Json receipt = Json::Dictionary({{"Payload", data.payload}, {"Data", data.data}});
    // Each store proves a purchase in its own way: Android adds the signature, iOS the transaction
    // ID, and other platforms send only payload and data.
    if (Application::Platform() == PlatformKind::Android) receipt.Set("Signature", data.signature);
    if (Application::Platform() == PlatformKind::Ios) receipt.Set("TransactionID", data.transactionID);
    ReportPurchase(data, receipt);
}

void AppMetricaAnalytics::SendIapRevenueNonValidated(const std::string&, const IapRevenueData& data) {
    ReportPurchase(data, Json::Dictionary({{"Payload", data.payload}}));
}

void AppMetricaAnalytics::ReportPurchase(const IapRevenueData& data, const Json& receipt) {
    if (!CanReport()) return;
    // "PriceMicros" counts millionths of the currency unit, so a price of 1.99 is 1990000. A
    // quantity of 0 or less is reported as 1.
    const Json record = Json::Dictionary({{"PriceMicros", data.localizedPrice.Micros()},
                                          {"Currency", data.currencyCode},
                                          {"ProductID", data.productID},
                                          {"Quantity", std::max(data.quantity, 1)}});
    Sdk::AppMetrica().ReportRevenue(record, receipt);
    Sdk::AppMetrica().SendEventsBuffer();
}

} // namespace Vexmoor::Master
