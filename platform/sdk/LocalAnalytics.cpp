/*
 * Turns calls to five services into JSON lines in a single file. The reporting methods name their
 * service and event and pass the parameters to `Append`, which also cuts the file when it has
 * grown past its limit. Requests that expect an answer go through `AnswerNextFrame`, so their
 * callbacks run a frame later and not inside the call. Uncaught exceptions and those given to
 * `LogException` meet in `RecordException`.
 */
#include "platform/sdk/LocalAnalytics.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/routines/Routine.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/WholeFile.h"

namespace Sdk {
namespace {

// `answer` is taken by value, since it must outlive the call that started the routine.
Routine AnswerNextFrame(Object&, std::function<void()> answer) {
    co_await NextFrame();
    answer();
}

// Only the end is read, so that a file of any size, even one too large to read whole, is cut.
void DropOlderHalf() {
    // Half of the limit of 1048576 bytes, so at most the last 524288 are kept.
    const std::string newest = DataFiles::ReadEnd(LocalAnalytics::FileName, LocalAnalytics::MaxFileBytes / 2);
    // The read may start in the middle of a record, so everything up to the first line break goes
    // too. Without a line break nothing whole is left, and the file becomes empty.
    const std::size_t cut = newest.find('\n');
    DataFiles::Write(LocalAnalytics::FileName, cut == std::string::npos ? "" : newest.substr(cut + 1));
}

} // namespace

LocalAnalytics::LocalAnalytics() {
    // The flag is read when an exception arrives, so a later `SetUncaughtExceptionsFatal` still
    // counts.
    Engine::OnException() +=
        {this, [this](const std::exception& error) { RecordException(error, _areUncaughtExceptionsFatal); }};
}

// Nothing depends on this file, so it must not disturb the game: the data folder keeps a line that the disk does not
// take, and one that cannot be read back to be cut leaves the file as it is.
void LocalAnalytics::Append(const char* service, const std::string& event, Json parameters) {
    const Json line = Json::Dictionary({{"service", service}, {"event", event}, {"parameters", std::move(parameters)}});
    // The cut relies on line breaks standing only between records, so `Dump` has to give a single
    // line. A file of exactly the limit is left alone; one byte more has it cut.
    if (DataFiles::Append(FileName, line.Dump() + "\n") <= MaxFileBytes) return;
    try {
        DropOlderHalf();
    } catch (const StorageError& error) {
        ::Log::Warning("{}", error.what());
    }
}

void LocalAnalytics::Activate(const std::string&, const Json& options) {
    _isActivated = true;
    Append("AppMetrica", "activate", options);
}

void LocalAnalytics::ReportEvent(const std::string& name, const std::optional<std::string>& parametersJson) {
    // Parsed so that the parameters nest as an object and not as a quoted string; text that is not
    // JSON cannot be recorded.
    Append("AppMetrica", name, Json::Parse(parametersJson.value_or("{}")));
}

void LocalAnalytics::ReportAdRevenue(const Json& record) {
    Append("AppMetrica", "ad_revenue", record);
}

void LocalAnalytics::ReportRevenue(const Json& record, const Json&) {
    Append("AppMetrica", "revenue", record);
}

void LocalAnalytics::ReportExternalAttribution(const std::string& source, const Attribution& values) {
    // The source becomes the key: "s" with a = b gives {"s": {"a": "b"}}.
    Append("AppMetrica", "external_attribution", Json::Dictionary({{source, ToJson(values)}}));
}

void LocalAnalytics::Initialize(Callback<> onDone) {
    AnswerNextFrame(*this, [this, onDone] {
        // Set before the callback, which may ask `IsInitialized`.
        _isFacebookInitialized = true;
        onDone();
    });
}

void LocalAnalytics::ActivateApp() {
    Append("Facebook", "activate_app");
}

void LocalAnalytics::CheckAndFixDependencies(Callback<DependencyStatus> onDone) {
    // The field is read when the answer is given, so a change made during the wait is what the
    // caller gets.
    AnswerNextFrame(*this, [this, onDone] { onDone(dependencyStatus); });
}

void LocalAnalytics::LogEvent(const std::string& name, const Json& parameters) {
    // Events that come while collection is off are dropped, not kept for later.
    if (_isCollecting) Append("Firebase", name, parameters);
}

void LocalAnalytics::Log(const std::string& line) {
    Append("Crashlytics", "log", Json::Dictionary({{"message", line}}));
}

// Inside the class `Log` means the method, so the logger needs its leading `::`. The record is
// non-fatal whatever the flag for uncaught exceptions says.
void LocalAnalytics::LogException(const std::exception& exception) {
    ::Log::Error("{}", exception.what());
    RecordException(exception, false);
}

void LocalAnalytics::RecordException(const std::exception& exception, bool isFatal) {
    Append("Crashlytics", "exception", Json::Dictionary({{"message", exception.what()}, {"fatal", isFatal}}));
}

void LocalAnalytics::Connect(const std::string&, Options options) {
    Append("Tenjin", "connect",
           Json::Dictionary({{"store", EnumName(options.storeType)},
                             {"debugLogs", options.debugLogs},
                             {"optInOutUsingCmp", options.optInOutUsingCmp}}));
}

void LocalAnalytics::SendEvent(const std::string& name, const std::optional<std::string>& value) {
    // Tests whether there is a value, not whether it is empty, so an empty string is still
    // recorded.
    Append("Tenjin", name, value ? Json::Dictionary({{"value", *value}}) : Json::Dictionary());
}

void LocalAnalytics::Transaction(const Json& record, const Json&) {
    Append("Tenjin", "transaction", record);
}

void LocalAnalytics::SubscribeToAdImpressions() {
    Append("Tenjin", "subscribe_impressions");
}

void LocalAnalytics::AdImpressionFromJson(const std::string& json) {
    Append("Tenjin", "impression", Json::Parse(json));
}

void LocalAnalytics::GetAttributionInfo(Callback<const Attribution&> onAnswer) {
    // As with the dependency status, `attribution` is read a frame later, not at the time of the
    // call.
    AnswerNextFrame(*this, [this, onAnswer] { onAnswer(attribution); });
}

void LocalAnalytics::UpdatePostbackConversionValue(int value, const std::optional<std::string>& coarseValue) {
    // The "coarse" key is written even when there is no coarse value.
    Append("Tenjin", "conversion_value", Json::Dictionary({{"value", value}, {"coarse", ToJson(coarseValue)}}));
}

} // namespace Sdk
