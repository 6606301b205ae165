/*
 * Binds the analytics settings to their JSON names, one block for the whole and one for each
 * nested provider defined here. The names are the stored format: renaming one cuts the field off
 * from existing settings, while the C++ field can be renamed freely.
 */
#include "services/master/analytics/AnalyticsSettings.h"

namespace Vexmoor::Master {

void AnalyticsSettings::AppMetricaSettings::Members(JsonMembers& member) {
    member("ApiKey", apiKey);
    member("CrashReporting", crashReporting);
    member("SessionTimeout", sessionTimeout);
    member("LocationTracking", locationTracking);
    member("DataSendingEnabled", dataSendingEnabled);
    member("RevenueAutoTrackingEnabled", revenueAutoTrackingEnabled);
}

// Android and iOS have separate keys, so one settings document can serve both.
void AnalyticsSettings::TenjinSettings::Members(JsonMembers& member) {
    member("ApiKeyAndroid", apiKeyAndroid);
    member("ApiKeyIos", apiKeyIos);
    member("StoreType", storeType);
    member("RequestATT", requestATT);
    member("SendSKAD", sendSKAD);
    member("ImpressionsMethodType", impressionsMethodType);
    member("ImportAttributionToAppMetrica", importAttributionToAppMetrica);
    member("OptInOutUsingCMP", optInOutUsingCMP);
}

void AnalyticsSettings::Members(JsonMembers& member) {
    // Limits the receiver masks below: a provider listed as a receiver but not here gets no
    // revenue.
    member("EnabledProviders", enabledProviders);
    member("LoggedProviders", loggedProviders);
    member("IapRevenueReceivers", iapRevenueReceivers);
    member("AdRevenueReceivers", adRevenueReceivers);
    member("SendAdShowEventsToAppMetrica", sendAdShowEventsToAppMetrica);
    member("SendSessionEventToAppMetrica", sendSessionEventToAppMetrica);
    member("UsdRateUris", usdRateUris);
    member("AppMetrica", appMetrica);
    member("Tenjin", tenjin);
    member("Facebook", facebook);
    member("Firebase", firebase);
}

} // namespace Vexmoor::Master
