/*
 * Reads the table of levels and picks a level's entry from it, wrapping round at the end.
 */
#include "foundation/config/prison/PlayerLevelConfig.h"

#include "foundation/config/Configs.h"
#include "platform/core/Lists.h"

void PlayerItemConfig::Members(JsonMembers& member) {
    member("rewardIcon", rewardIcon);
    member("name", name);
    member("rewardID", rewardID);
}

void LevelConfig::Members(JsonMembers& member) {
    Configs::ReadPositive(member, "tokensNumber", tokensNumber, Configs::Most::Money);
    Configs::ReadPositive(member, "money", money, Configs::Most::Money);
    member("itemConfig", itemConfig);
}

const LevelConfig& PlayerLevelConfig::GetLevelDataForLevel(int levelNumber) const {
    // With 5 entries, level 7 gives 7 % 5 = 2, the third entry. An empty table would make this a
    // division by zero, which the check in Members rules out for a loaded one.
    return levelConfigs.at(levelNumber % Count(levelConfigs));
}

void PlayerLevelConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "levelConfigs", levelConfigs);
}
