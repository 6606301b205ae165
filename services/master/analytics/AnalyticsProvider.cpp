/*
 * Holds back calls to a provider until its SDK is ready, then runs them in the order they came.
 */
#include "services/master/analytics/AnalyticsProvider.h"

#include "platform/sdk/Sdk.h"
#include "services/master/analytics/Analytics.h"

namespace Vexmoor::Master {

void AnalyticsProvider::Initialize(const AnalyticsSettings& settings) {
    // Stored before Start, which asks IsEnabled and so needs the settings.
    _settings = &settings;
    Start();
}

void AnalyticsProvider::LogError(const std::string& message) const {
    Analytics::LogError(message, _type);
}

void AnalyticsProvider::TrySendEvent(Callback<> action) {
    if (!IsEnabled()) return;
    if (_isInitialized) return action();
    _postponedActions.push_back(std::move(action));
}

void AnalyticsProvider::RunPostponedActions() {
    // The queue is moved out first, so an action that postpones another does not alter the one
    // being walked.
    for (const Callback<>& action : std::exchange(_postponedActions, {})) action();
}

void FacebookAnalytics::Start() {
    if (!IsEnabled()) return;
    if (Sdk::Facebook().IsInitialized()) return Sdk::Facebook().ActivateApp();
    Sdk::Facebook().Initialize({this, &FacebookAnalytics::OnSdkInitialized});
}

void FacebookAnalytics::OnSdkInitialized() {
    // The callback alone does not prove success, so the SDK's state is asked.
    if (!Sdk::Facebook().IsInitialized()) return;
    Sdk::Facebook().ActivateApp();
    _isInitialized = true;
    OnInitialized();
}

} // namespace Vexmoor::Master
