/*
 * Logs a missing reference to the crash reporter as an exception object that is never thrown.
 */
#include "services/game/analytics/CrashAnalytics.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/sdk/Sdk.h"

void Utils::CrashAnalytics::SendNullCrashEvent(std::string_view className, std::string_view methodName,
                                               std::string_view fieldName, std::string_view message) {
    // With an empty message its dot is dropped too, giving for example "nullables.Door.Open.lock".
    const std::string text =
        fmt::format("nullables.{}.{}.{}{}{}", className, methodName, fieldName, message.empty() ? "" : ".", message);
    Sdk::CrashReporter().LogException(std::logic_error(text));
}
