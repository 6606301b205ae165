/// Analytics and crash services that only append what they are given to "analytics.jsonl" in the data folder.
#pragma once

#include <vector>

#include "platform/sdk/AnalyticsSdks.h"

namespace Sdk {

/// One JSON object to a line, with `service`, `event` and `parameters`. Keys and receipts are never written.
class LocalAnalytics final : public Object,
                             public IAppMetrica,
                             public IFacebook,
                             public IFirebase,
                             public ICrashReporter,
                             public ITenjin {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    /// Past this the older half is dropped.
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    /// What the services will answer.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    Attribution attribution;

    LocalAnalytics();

    void Activate(const std::string& apiKey, const Json& options) override;
    bool IsActivated() const override { return _isActivated; }
    void ReportEvent(const std::string& name, const std::optional<std::string>& parametersJson) override;
    void ReportAdRevenue(const Json& record) override;
    void ReportRevenue(const Json& record, const Json& receipt) override;
    void ReportExternalAttribution(const std::string& source, const Attribution& values) override;
    void SendEventsBuffer() override {}

    void Initialize(Callback<> onDone) override;
    bool IsInitialized() const override { return _isFacebookInitialized; }
    void ActivateApp() override;

    void CheckAndFixDependencies(Callback<DependencyStatus> onDone) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { _isCollecting = enabled; }
    void LogEvent(const std::string& name, const Json& parameters) override;

    void SetUncaughtExceptionsFatal(bool fatal) override { _areUncaughtExceptionsFatal = fatal; }
    void Log(const std::string& line) override;
    /// Also writes an error line, since nobody would read the report otherwise.
    void LogException(const std::exception& exception) override;

    void Connect(const std::string& apiKey, Options options) override;
    void SendEvent(const std::string& name, const std::optional<std::string>& value) override;
    void Transaction(const Json& record, const Json& receipt) override;
    void SubscribeToAdImpressions() override;
    void AdImpressionFromJson(const std::string& json) override;
    void GetAttributionInfo(Callback<const Attribution&> onAnswer) override;
    void UpdatePostbackConversionValue(int value, const std::optional<std::string>& coarseValue) override;

private:
    void Append(const char* service, const std::string& event, Json parameters = Json::Dictionary());
    void RecordException(const std::exception& exception, bool isFatal);

    bool _isActivated = false;
    bool _isFacebookInitialized = false;
    bool _isCollecting = false;
    bool _areUncaughtExceptionsFatal = false;
};

} // namespace Sdk
