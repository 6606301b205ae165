#include "needs/generation/NeedsGenerationConfig.h"

#include "foundation/config/Configs.h"
#include "platform/storage/JsonRecord.h"

void NeedsSystemComponents::NeedData::Members(JsonMembers& member) {
    member("needType", needType);
    Configs::ReadPositive(member, "groupSize", groupSize);
}

void NeedsGenerationConfig::Members(JsonMembers& member) {
    Configs::ReadRange(member, "minTransitionInterval", minTransitionInterval, "maxTransitionInterval",
                       maxTransitionInterval);
    Configs::ReadPositive(member, "maxUnitsToNeeds", maxUnitsToNeeds);
    Configs::ReadPositive(member, "maxNeedsCount", maxNeedsCount);
    Configs::ReadRange(member, "minTransitionUnits", minTransitionUnits, "maxTransitionUnits", maxTransitionUnits);
    Configs::ReadNonEmpty(member, "transitionNeeds", transitionNeeds);
    member("groupedNeeds", groupedNeeds);
}
