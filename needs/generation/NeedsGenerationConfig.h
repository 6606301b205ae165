/// How many needs are open at once, how often prisoners change rooms, and which needs take a group.
#pragma once

#include <vector>

#include "needs/contracts/NeedsTypes.h"

class JsonMembers;

namespace NeedsSystemComponents {

struct NeedData {
    NeedsTypes needType = NeedsTypes::None;
    /// The most units that one need of the kind takes.
    int groupSize = 1;

    void Members(JsonMembers& member);
};

} // namespace NeedsSystemComponents

struct NeedsGenerationConfig {
    /// Needs created between two transits; both ends included.
    int minTransitionInterval = 4;
    int maxTransitionInterval = 6;
    /// The share of all units that may be busy at once.
    float maxUnitsToNeeds = 0.7f;
    int maxNeedsCount = 6;
    /// The share of all units that one transit sends.
    float minTransitionUnits = 0.15f;
    float maxTransitionUnits = 0.25f;
    std::vector<NeedsTypes> transitionNeeds;
    std::vector<NeedsSystemComponents::NeedData> groupedNeeds;

    void Members(JsonMembers& member);
};
