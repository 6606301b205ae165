/*
 * Passes events to Firebase once its dependency check has succeeded. `Start` only asks for the
 * check; the callback switches on crash reporting and collection, marks the provider ready and
 * then runs the actions that were postponed. The senders build a dictionary and meet in
 * `LogEvent`, which leaves to `TrySendEvent` when it goes out.
 */
#include "services/master/analytics/FirebaseAnalytics.h"

#include <fmt/core.h>

#include "platform/sdk/Sdk.h"

namespace Vexmoor::Master {

void FirebaseAnalytics::Start() {
    if (IsEnabled()) Sdk::Firebase().CheckAndFixDependencies({this, &FirebaseAnalytics::OnDependenciesChecked});
}

void FirebaseAnalytics::OnDependenciesChecked(Sdk::DependencyStatus status) {
    // A failed check ends here: the provider stays uninitialized and the postponed actions are not
    // run.
    if (status != Sdk::DependencyStatus::Available) {
        return LogError(fmt::format("Could not resolve all Firebase dependencies: {0}", EnumName(status)));
    }
    Sdk::CrashReporter().SetUncaughtExceptionsFatal(true);
    Sdk::Firebase().SetAnalyticsCollectionEnabled(true);
    OnInitialized();
    _isInitialized = true;
    RunPostponedActions();
}

void FirebaseAnalytics::LogEvent(const std::string& name, const Json& parameters) {
    // Name and parameters are captured by value, since the action may run long after the caller's
    // references are gone.
    TrySendEvent({this, [name, parameters] { Sdk::Firebase().LogEvent(name, parameters); }});
}

void FirebaseAnalytics::SendEvent(const std::string& name, const std::optional<std::string>& value) {
    LogEvent(name, value ? Json::Dictionary({{*value, ""}}) : Json::Dictionary());
}

void FirebaseAnalytics::SendEventWithValues(const std::string& name, const Json& values) {
    Json texts = Json::Dictionary();
    // Values are flattened to text: 5 becomes "5" and a nested dictionary its JSON. Strings pass
    // as they are, because dumping them would add quotes.
    for (const auto& [key, value] : values.Members()) texts.Set(key, value.IsString() ? value : Json(value.Dump()));
    LogEvent(name, texts);
}

void FirebaseAnalytics::SendAdRevenue(const std::string& name, const AdRevenueData& data) {
    LogEvent(name, Json::Dictionary({{"ad_platform", data.adNetwork},
                                     {"ad_source", data.placement},
                                     {"ad_unit_name", data.adUnitId},
                                     {"ad_format", EnumName(data.adType)},
                                     {"value", static_cast<float>(data.adRevenue.ToDouble())},
                                     {"currency", data.currency}}));
}

void FirebaseAnalytics::SendIapRevenue(const std::string&, const IapRevenueData&) {
    LogError("Iap revenue not implemented for firebase yet");
}

void FirebaseAnalytics::SendIapRevenueNonValidated(const std::string&, const IapRevenueData&) {
    LogError("NonValidated Iap revenue not implemented for firebase yet");
}

} // namespace Vexmoor::Master
