/*
 * Builds the texts about need generation and sends them to the debug log on one layer with one
 * prefix.
 */
#include "needs/generation/NeedsLog.h"

#include "foundation/logging/DTDebug.h"

namespace NeedsLog {

void Write(const std::string& message) {
    DTDebug::Log(message, DTLogLayers::NeedsSystem, DTLogMessageType::Info, {}, "[NEED GENERATION]");
}

void WriteAvailableNeeds(const INeedSource& unit) {
    std::string kinds;
    for (NeedsTypes kind : unit.GetAvailableNeeds()) kinds += (kinds.empty() ? "" : ", ") + EnumName(kind);
    Write("For unit id: " + unit.LogName() + " available needs: " + kinds);
}

std::string Names(const NeedSources& units) {
    std::string names;
    for (const INeedSource* unit : units) {
        // The separator depends on the text so far, not on the position: A, null, B gives "A, B".
        if (unit) names += (names.empty() ? "" : ", ") + unit->LogName();
    }
    return names;
}

} // namespace NeedsLog
