/// What the game's services need of the analytics, attribution and crash services. Records travel as JSON.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/NamedEnum.h"
#include "platform/storage/Json.h"

namespace Sdk {

NAMED_ENUM(DependencyStatus, Available, Unavailable);
// `LocalAnalytics` writes these spellings to its file through `EnumName`, so renaming one changes
// the records.
NAMED_ENUM(StoreType, unspecified, googleplay, amazon, other);

using Attribution = std::map<std::string, std::string>;

// `LocalAnalytics` implements this and the four interfaces below in one class, so methods with the
// same name and parameters in two of them would share a single override.
class IAppMetrica {
public:
    virtual ~IAppMetrica() = default;

    /// It is active when this returns.
    virtual void Activate(const std::string& apiKey, const Json& options) = 0;
    virtual bool IsActivated() const = 0;
    // The text must be JSON, since the local service parses it; without a value it records an
    // empty object.
    virtual void ReportEvent(const std::string& name, const std::optional<std::string>& parametersJson) = 0;
    virtual void ReportAdRevenue(const Json& record) = 0;
    /// The receipt is proof of a purchase, and travels apart from the record so that it is never logged with it.
    virtual void ReportRevenue(const Json& record, const Json& receipt) = 0;
    virtual void ReportExternalAttribution(const std::string& source, const Attribution& attribution) = 0;
    virtual void SendEventsBuffer() = 0;
};

class IFacebook {
public:
    virtual ~IFacebook() = default;

    // The local service calls `onDone` a frame later, with `IsInitialized` already true.
    virtual void Initialize(Callback<> onDone) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

class IFirebase {
public:
    virtual ~IFirebase() = default;

    virtual void CheckAndFixDependencies(Callback<DependencyStatus> onDone) = 0;
    // Collection starts switched off in the local service, which drops events logged before it is
    // enabled.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const Json& parameters) = 0;
};

class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    // In the local service this sets the `fatal` mark of exceptions that reach the engine's
    // handler; those passed to `LogException` are marked non-fatal regardless.
    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    virtual void Log(const std::string& line) = 0;
    /// A non-fatal report.
    virtual void LogException(const std::exception& exception) = 0;
};

class ITenjin {
public:
    struct Options {
        bool debugLogs = false;
        bool optInOutUsingCmp = false;
        StoreType storeType = StoreType::unspecified;
    };

    virtual ~ITenjin() = default;

    virtual void Connect(const std::string& apiKey, Options options) = 0;
    // No value and an empty one differ: the local service records {} for the first and {"value":
    // ""} for the second.
    virtual void SendEvent(const std::string& name, const std::optional<std::string>& value) = 0;
    // As with `IAppMetrica::ReportRevenue`, the receipt stays out of the record.
    virtual void Transaction(const Json& record, const Json& receipt) = 0;
    virtual void SubscribeToAdImpressions() = 0;
    virtual void AdImpressionFromJson(const std::string& json) = 0;
    virtual void GetAttributionInfo(Callback<const Attribution&> onAnswer) = 0;
    virtual void UpdatePostbackConversionValue(int value, const std::optional<std::string>& coarseValue) = 0;
};

} // namespace Sdk
