/// A quest of the boss's.
#pragma once

#include <vector>

#include "world/quests/QuestData.h"

class JsonMembers;
struct BuildingConfig;

struct QuestConfig {
    virtual ~QuestConfig() = default;

    QuestData questData;

    // Not virtual, so it must be called on the concrete quest type for targetBuildings to be read.
    void Members(JsonMembers& member);
};

struct BuildObjectQuestConfig : QuestConfig {
    // Points at configs owned elsewhere, which must outlive this quest.
    std::vector<const BuildingConfig*> targetBuildings;

    void Members(JsonMembers& member);
};
