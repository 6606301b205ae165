/*
 * Reads one prison's progression and checks that its parts fit together. Building ids become
 * pointers to the shared BuildingConfig records first, and the later checks look through those
 * pointers at types and ids. The order of the reads therefore matters: the check on beds needs the
 * started buildings, and the one on repeats needs the levels too.
 */
#include "foundation/config/prison/PrisonData.h"

#include <algorithm>
#include <set>

#include "foundation/config/Configs.h"
#include "foundation/config/prison/BuildingConfig.h"

namespace {

// Each building of type Cell counts as two beds and other types as none, so three cells and a
// kitchen give 6. The pointers must not be null, which ReadReferences ensures.
int CountBeds(const std::vector<const BuildingConfig*>& buildings) {
    const auto isCell = [](const BuildingConfig* building) { return building->type == BuildingsType::Cell; };
    return 2 * static_cast<int>(std::ranges::count_if(buildings, isCell));
}

} // namespace

void PrisonTargetData::Members(JsonMembers& member) {
    member("type", type);
    Configs::ReadBounded(member, "value", value, 0, Configs::Most::Things);
}

void PrisonLevelData::Members(JsonMembers& member) {
    Configs::ReadReferences(member, "buildings", buildings);
    member.Check("buildings", !buildings.empty(), "must not be empty, as only building raises the level");
}

std::vector<const BuildingConfig*> PrisonData::AllBuildings() const {
    // A copy, so that appending the levels leaves the member as it was.
    std::vector<const BuildingConfig*> all = startedBuildings;
    for (const PrisonLevelData& level : levelDatas)
        all.insert(all.end(), level.buildings.begin(), level.buildings.end());
    return all;
}

void PrisonData::Members(JsonMembers& member) {
    member("prisonName", prisonName);
    member("prisonTargetDatas", prisonTargetDatas);
    Configs::ReadReferences(member, "startedBuildings", startedBuildings);
    // With nobody in the cells, no day would begin.
    Configs::ReadPositive(member, "startPrisonersCount", startPrisonersCount, Configs::Most::Prisoners);
    // Two started cells allow at most 4 prisoners; without a started cell even 1 is refused.
    member.Check("startPrisonersCount", startPrisonersCount <= CountBeds(startedBuildings),
                 "exceeds the beds of the started cells");
    // Unlike the prisoners in the cells, those waiting may number 0, and they are not held against
    // the beds.
    Configs::ReadBounded(member, "startWaitingForAcceptPrisonersCount", startWaitingForAcceptPrisonersCount, 0,
                         Configs::Most::Prisoners);
    Configs::ReadBounded(member, "dayRewardForPrisoner", dayRewardForPrisoner, 0, Configs::Most::Money);
    Configs::ReadPositive(member, "maxRehabilitationScore", maxRehabilitationScore, Configs::Most::Things);
    Configs::ReadPositive(member, "rehabPointsToTicket", rehabPointsToTicket, Configs::Most::Things);
    // Each level's own Members runs within this read and resolves its buildings, which
    // AllBuildings needs below.
    Configs::ReadNonEmpty(member, "levelDatas", levelDatas);

    std::set<std::string> ids;
    for (const BuildingConfig* building : AllBuildings()) {
        // The insertion reports false for an id that is already in the set. This catches a repeat
        // within a list, between levels, and between the started buildings and a level; each is
        // reported under levelDatas.
        member.Check("levelDatas", ids.insert(building->id).second, "repeats the building \"" + building->id + "\"");
    }
}
