/*
 * Filters and formats diagnostic messages, then hands them to the platform's log. A message passes
 * the output switch first; its type is then brought into range and turned into a platform level.
 */
#include "foundation/logging/DTDebug.h"

#include "platform/core/Log.h"

namespace {

// One switch for the whole program. Messages sent while it is off are dropped, not kept for later.
bool isOutputEnabled = false;

LogLevel LevelOf(DTLogMessageType messageType) {
    // `Unimportant` and `Info` both end as `Information`, and so does a number outside the enum,
    // which `GetLogMessage` has turned into `Info`.
    switch (DTDebug::GetLogMessage(messageType)) {
        case DTLogMessageType::Warning: return LogLevel::Warning;
        case DTLogMessageType::Error: return LogLevel::Error;
        default: return LogLevel::Information;
    }
}

} // namespace

void DTDebug::Log(std::string_view message, std::string_view layerName, DTLogMessageType messageType,
                  std::string_view preffix, std::string_view tag, bool /*duplicateInConsole*/) {
    // Checked before formatting, so a silent call builds no text here.
    if (!isOutputEnabled) return;
    ::Log::Write(LevelOf(messageType), fmt::format("[{}] {}{}{}", preffix.empty() ? layerName : preffix, message,
                                                   tag.empty() ? "" : ":", tag));
}

void DTDebug::LogError(std::string_view message, std::string_view layerName, std::string_view preffix,
                       std::string_view tag) {
    Log(message, layerName, DTLogMessageType::Error, preffix, tag, false);
}

DTLogMessageType DTDebug::GetLogMessage(DTLogMessageType messageType) {
    // Relies on `Unimportant` being the first enumerator and `Error` the last; a new type has to
    // go between them.
    const bool isKnown = messageType >= DTLogMessageType::Unimportant && messageType <= DTLogMessageType::Error;
    return isKnown ? messageType : DTLogMessageType::Info;
}

void DTDebug::SetOutputEnabled(bool enabled) {
    isOutputEnabled = enabled;
}
