/*
 * Reads a quest's data and, for a building quest, the references to its target buildings.
 */
#include "foundation/config/prison/QuestConfig.h"

#include "foundation/config/Configs.h"
#include "foundation/config/prison/BuildingConfig.h"

void QuestConfig::Members(JsonMembers& member) {
    member("questData", questData);
}

void BuildObjectQuestConfig::Members(JsonMembers& member) {
    // The base part goes through the same member, so questData sits beside targetBuildings in one
    // record.
    QuestConfig::Members(member);
    Configs::ReadReferences(member, "targetBuildings", targetBuildings);
}
