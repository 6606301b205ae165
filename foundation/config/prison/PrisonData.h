/// One prison's progression: what it starts with, its levels and its targets.
#pragma once

#include <string>
#include <vector>

#include "platform/core/NamedEnum.h"

class JsonMembers;
struct BuildingConfig;

NAMED_ENUM(TargetType, AllPrisonLevels, ReleasedPrisoners);

struct PrisonTargetData {
    TargetType type = TargetType::AllPrisonLevels;
    int value = 0;

    void Members(JsonMembers& member);
};

struct PrisonLevelData {
    std::vector<const BuildingConfig*> buildings;

    void Members(JsonMembers& member);
};

struct PrisonData {
    std::string prisonName;
    std::vector<PrisonTargetData> prisonTargetDatas;
    std::vector<const BuildingConfig*> startedBuildings;
    int startPrisonersCount = 0;
    int startWaitingForAcceptPrisonersCount = 1;
    int dayRewardForPrisoner = 5;
    /// The score at which a prisoner is ready for release.
    int maxRehabilitationScore = 10;
    int rehabPointsToTicket = 5;
    std::vector<PrisonLevelData> levelDatas;

    /// The started buildings, then those of each level.
    std::vector<const BuildingConfig*> AllBuildings() const;
    void Members(JsonMembers& member);
};
