/// Reports a reference that should not be missing as a non-fatal crash. The caller goes on, and must still guard it.
#pragma once

#include <string_view>

namespace Utils::CrashAnalytics {

void SendNullCrashEvent(std::string_view className, std::string_view methodName, std::string_view fieldName,
                        std::string_view message);

/// `value` is a pointer, a `Ref` (which is null once its object is gone) or an optional.
template <class Nullable>
void SendCrashEventIfValueIsNull(const Nullable& value, std::string_view className, std::string_view methodName,
                                 std::string_view fieldName, std::string_view message = {}) {
    if (!static_cast<bool>(value)) SendNullCrashEvent(className, methodName, fieldName, message);
}

} // namespace Utils::CrashAnalytics

namespace CrashAnalytics = Utils::CrashAnalytics;
