/*
 * Words the two complaints of an observer list. A duplicate goes to `DTDebug` and shows only while
 * its output is on; an absent observer goes straight to `Log`.
 */
#include "foundation/patterns/Observator.h"

#include "foundation/logging/DTDebug.h"
#include "platform/core/Log.h"

namespace {

std::string TextOf(const Object* observer) {
    // Null gives an empty name, so the report is still written.
    return observer ? observer->ToString() : "";
}

} // namespace

void ReportDuplicateObserver(const Object* observer) {
    DTDebug::LogError(TextOf(observer) + " is already in the list of observers", DTLogLayers::Common);
}

void ReportAbsentObserver(const Object* observer) {
    Log::Error("{} is not in the list of observers", TextOf(observer));
}
