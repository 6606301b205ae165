/// The player's levels: the tokens that each takes and the money that it pays.
#pragma once

#include <string>
#include <vector>

#include "platform/pictures/Sprite.h"

class JsonMembers;

struct PlayerItemConfig {
    Sprite rewardIcon;
    std::string name;
    int rewardID = 0;

    void Members(JsonMembers& member);
};

struct LevelConfig {
    int tokensNumber = 0;
    /// Paid on reaching this level.
    int money = 0;
    PlayerItemConfig itemConfig;

    void Members(JsonMembers& member);
};

struct PlayerLevelConfig {
    std::vector<LevelConfig> levelConfigs;

    /// `levelNumber` counts from 0. Past its end the table starts again.
    const LevelConfig& GetLevelDataForLevel(int levelNumber) const;
    void Members(JsonMembers& member);
};
