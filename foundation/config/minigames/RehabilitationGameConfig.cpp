/*
 * Draws the content of one rehabilitation: a random set of mini-games, and reward points placed
 * along a progress bar of a given length. Both draws rely on the ranges that the Members methods
 * have checked at loading. The results are new on each call, so a caller that needs them to stay
 * the same must keep them.
 */
#include "foundation/config/minigames/RehabilitationGameConfig.h"

#include <algorithm>
#include <cmath>

#include "foundation/config/Configs.h"
#include "foundation/extensions/EnumerableExtensions.h"

void RewardPointRange::Members(JsonMembers& member) {
    Configs::ReadRange(member, "minProgressPercent", minProgressPercent, "maxProgressPercent", maxProgressPercent, 100);
    Configs::ReadRange(member, "minReward", minReward, "maxReward", maxReward, Configs::Most::Money);
}

std::vector<Template> RehabilitationGameConfig::GetRandomMiniGames() const {
    // The upper end of Range is left out of the draw, hence the + 1: limits of 2 and 4 give 2, 3
    // or 4.
    const int count = Random::Range(minMiniGamesCount, maxMiniGamesCount + 1);
    return EnumerableExtensions::RandomUniqueObjectsList(miniGamesPrefabs, count);
}

std::vector<RewardPoint> RehabilitationGameConfig::GetTaskReward(int maxStarsCount) const {
    std::vector<RewardPoint> points;
    for (const RewardPointRange& range : data) {
        const int reward = Random::Range(range.minReward, range.maxReward + 1);
        // A draw of 0 makes no point at all, so the result can be shorter than `data`, or empty.
        if (reward <= 0) continue;
        const int percent = Random::Range(range.minProgressPercent, range.maxProgressPercent + 1);
        // Rounds up to a whole star: 25 percent of 10 stars is 2.5 and becomes 3, while 0 percent
        // stays at 0.
        const int position = static_cast<int>(std::ceil(percent / 100.0f * maxStarsCount));
        // The reward comes first in the constructor, though the struct declares the progress
        // first. The outer max makes a negative star count give position 0.
        points.emplace_back(reward, std::max(0, std::min(position, maxStarsCount)));
    }
    return points;
}

void RehabilitationGameConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "miniGamesPrefabs", miniGamesPrefabs);
    Configs::ReadRange(member, "minMiniGamesCount", minMiniGamesCount, "maxMiniGamesCount", maxMiniGamesCount,
                       Configs::Most::Repeats);
    // ReadRange accepts a minimum of 0, which could draw a rehabilitation without any game.
    member.Check("minMiniGamesCount", minMiniGamesCount >= 1, "must be 1 or more");
    Configs::ReadNonEmpty(member, "data", data);
}
