/// The mini-games of a rehabilitation, and the rewards along its progress bar.
#pragma once

#include <vector>

#include "platform/scene/Template.h"

class JsonMembers;

/// Both ends of both ranges are included in the draw.
struct RewardPointRange {
    int minProgressPercent = 0, maxProgressPercent = 0;
    int minReward = 0, maxReward = 0;

    void Members(JsonMembers& member);
};

struct RewardPoint {
    RewardPoint() = default;
    RewardPoint(int reward, int absProgress) : absProgress(absProgress), reward(reward) {}

    /// The progress value at which the reward lies.
    int absProgress = 0;
    int reward = 0;
};

struct RehabilitationGameConfig {
    std::vector<Template> miniGamesPrefabs;
    /// Both included.
    int minMiniGamesCount = 0, maxMiniGamesCount = 0;
    std::vector<RewardPointRange> data;

    std::vector<Template> GetRandomMiniGames() const;
    /// In the order of `data`, not of position.
    std::vector<RewardPoint> GetTaskReward(int maxStarsCount) const;
    void Members(JsonMembers& member);
};
