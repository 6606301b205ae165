/*
 * Binds the JSON fields of the generation settings to their members, and passes the limits for
 * counts, shares and ranges to the shared readers.
 */
#include "needs/generation/NeedsGenerationConfig.h"

#include "foundation/config/Configs.h"
#include "platform/storage/JsonRecord.h"

void NeedsSystemComponents::NeedData::Members(JsonMembers& member) {
    member("needType", needType);
    Configs::ReadPositive(member, "groupSize", groupSize, Configs::Most::Prisoners);
}

void NeedsGenerationConfig::Members(JsonMembers& member) {
    Configs::ReadRange(member, "minTransitionInterval", minTransitionInterval, "maxTransitionInterval",
                       maxTransitionInterval, Configs::Most::Things);
    // A share of all units, so 1 lets everybody be busy at once.
    Configs::ReadPositive(member, "maxUnitsToNeeds", maxUnitsToNeeds, 1.0f);
    Configs::ReadPositive(member, "maxNeedsCount", maxNeedsCount, Configs::Most::Things);
    Configs::ReadRange(member, "minTransitionUnits", minTransitionUnits, "maxTransitionUnits", maxTransitionUnits,
                       1.0f);
    // Units are sent to other rooms only for kinds listed here, and regular needs leave these
    // kinds out.
    Configs::ReadNonEmpty(member, "transitionNeeds", transitionNeeds);
    member("groupedNeeds", groupedNeeds);
}
