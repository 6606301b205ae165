/*
 * Reads the possible money amounts and draws one at random.
 */
#include "foundation/config/production/RewardableConfig.h"

#include "foundation/config/Configs.h"
#include "foundation/extensions/EnumerableExtensions.h"

int RewardableConfig::GetRandomMoneyCount() const {
    return EnumerableExtensions::RandomObject(moneyCounts);
}

void RewardableConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "moneyCounts", moneyCounts);
    // Starting at 1 keeps 0 free to mean an empty list in GetRandomMoneyCount.
    for (const int count : moneyCounts) member.Bound("moneyCounts", count, 1, Configs::Most::Money);
}
