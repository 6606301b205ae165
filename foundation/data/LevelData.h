/// The player's level as the interface shows it.
#pragma once

#include "foundation/config/prison/PlayerLevelConfig.h"

struct LevelData {
    int currentTokens = 0;
    /// From 1.
    int level = 0;
    int levelTokens = 0;
    int money = 0;
    PlayerItemConfig itemConfig;
};

struct RevieveTokensResult {
    bool isLevelUpdated = false;
    LevelData levelData;
    /// What the level just finished took; 0 when none was.
    int tokensForPrevLevel = 0;
};
