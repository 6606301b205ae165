/// A prison's buildings as two flat lists, without levels.
#pragma once

#include <vector>

class JsonMembers;
struct BuildingConfig;

struct BuildingsConfig {
    std::vector<const BuildingConfig*> startedBuildings;
    std::vector<const BuildingConfig*> purchasingBuildings;
    int startPrisonersCount = 0;

    /// One running number over both lists. A building in neither gets that of the last started one.
    int GetConfigIndex(const BuildingConfig& config) const;
    void Members(JsonMembers& member);
};
