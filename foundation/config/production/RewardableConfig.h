/// The amounts that a bundle of money lying about may hold.
#pragma once

#include <vector>

class JsonMembers;

struct RewardableConfig {
    std::vector<int> moneyCounts;

    /// 0 when there are none.
    int GetRandomMoneyCount() const;
    void Members(JsonMembers& member);
};
