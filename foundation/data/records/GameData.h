/// The root of "GameData.json", and the records in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "characters/looks/PrisonerSkin.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;

namespace GameDatas {

/// Shared with the live prisoner, who may outlast his place in the save.
struct PrisonerData {
    int id = 0;
    LocalizedString name;
    /// Admitted, as opposed to waiting at the registry.
    bool isAccepted = false;
    PrisonerSkin skin{};
    int rehabilitation = 0;

    void Members(JsonMembers& member);
};

} // namespace GameDatas

/// A slot below 0 is empty.
struct CellData {
    static constexpr int EmptySlot = -1;

    /// The id of the cell's building.
    std::string cellId;
    int firstPrisonerID = EmptySlot;
    int secondPrisonerID = EmptySlot;

    int FreeSlotsCount() const { return (firstPrisonerID < 0) + (secondPrisonerID < 0); }
    void Members(JsonMembers& member);
};

struct BuildingData {
    std::string id;

    void Members(JsonMembers& member);
};

struct IncomeObjectData {
    std::string objectId;
    int incomePerDay = 0;

    void Members(JsonMembers& member);
};

struct GameData {
    std::vector<std::shared_ptr<GameDatas::PrisonerData>> prisoners;
    std::vector<std::shared_ptr<CellData>> cells;
    std::vector<BuildingData> builtBuildingsData;
    std::vector<IncomeObjectData> builtIncomeObjectsData;
    std::vector<std::string> purchasedStatues;
    int money = 0;
    int nextPrisonerId = 0;
    /// The player's level, from 0.
    int levelNumber = 0;
    int currentTokens = 0;
    int prisonLevel = 0;
    int prisonersReleased = 0;
    int currentDay = 1;
    std::string currentStatueName;

    void Members(JsonMembers& member);
};
