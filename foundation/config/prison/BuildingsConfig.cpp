/*
 * Reads a prison's two lists of building ids into pointers, and numbers the buildings across both.
 */
#include "foundation/config/prison/BuildingsConfig.h"

#include "foundation/config/Configs.h"
#include "foundation/config/prison/BuildingConfig.h"
#include "platform/core/Lists.h"

int BuildingsConfig::GetConfigIndex(const BuildingConfig& config) const {
    // Compares addresses, so `config` must be the loaded record itself; a copy with the same id is
    // not found.
    const int started = IndexOf(startedBuildings, &config);
    // With 3 started buildings, the first purchasing one gets 3 + 0 = 3, and one in neither list
    // gets 3 - 1 = 2.
    return started >= 0 ? started : Count(startedBuildings) + IndexOf(purchasingBuildings, &config);
}

void BuildingsConfig::Members(JsonMembers& member) {
    Configs::ReadReferences(member, "startedBuildings", startedBuildings);
    Configs::ReadReferences(member, "purchasingBuildings", purchasingBuildings);
    member("startPrisonersCount", startPrisonersCount);
}
