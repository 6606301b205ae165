// The data provider's rules of progress: money, buildings, levels, rehabilitation, admission and income.
#include <algorithm>

#include <fmt/core.h>

#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/data/Counts.h"
#include "foundation/data/DataProvider.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/logging/DTDebug.h"
#include "platform/core/Make.h"

using ListExtensions::FindBy;

// Stops at the limit, so 999,999,990 with 20 more becomes 1,000,000,000.
void DataProvider::IncreaseMoney(int count) {
    _game.money = Counts::Add(_game.money, count);
    SaveData();
}

// The exact price is enough and leaves 0. A refusal is only logged, so a caller that must know the
// outcome asks `IsMoneyEnough` first, as `Build` does through `CanBuild`.
void DataProvider::DecreaseMoney(int count) {
    if (!IsMoneyEnough(count))
        return DTDebug::Log("Not enough money", DTLogLayers::Common, DTLogMessageType::Info, {}, "DataProvider");
    SetMoney(_game.money - count);
}

void DataProvider::SetMoney(int count) {
    _game.money = Counts::Bounded(count);
    // Must follow the new amount, because `CanBuild` reads it. Observers are called before the
    // write, and already see the new money.
    UpdateReadyToBuild(true);
    SaveData();
}

bool DataProvider::IsBuilt(const BuildingConfig& config) const {
    // Compares ids, since the save knows nothing of config objects.
    return FindBy(_game.builtBuildingsData, &BuildingData::id, config.id) != nullptr;
}

// Looks at the price alone. Whether the building stands already is left to `SetBuildingBuilt`.
bool DataProvider::CanBuild(const BuildingConfig& config) const {
    return IsMoneyEnough(config.price);
}

bool DataProvider::SetBuildingBuilt(const BuildingConfig& config) {
    if (IsBuilt(config)) {
        DTDebug::LogError("Building " + config.name + " is already built", DTLogLayers::Common);
        return false;
    }
    _game.builtBuildingsData.push_back({config.id});
    // The cell's record has to go into the same write as the building, because `Init` refuses a
    // save in which the two lists differ.
    if (config.type == BuildingsType::Cell) _game.cells.push_back(Make<CellData>(CellData{config.id}));
    SaveData();
    return true;
}

// Building the last open one of level 0 out of three sets all three flags and makes `prisonLevel`
// 1. On the final level `isLevelCompleted` is set, but the level stays.
BuildingBuildResult DataProvider::Build(const BuildingConfig& config) {
    if (!CanBuild(config)) {
        DTDebug::LogError("Not enough money to build " + config.name, DTLogLayers::Common);
        return {};
    }
    BuildingBuildResult result;
    // A game killed between the building and the payment would keep the building for nothing.
    InOneWrite([&] {
        // Leaves only the lambda. Nothing was paid or noted for writing, and `result` keeps its
        // false flags.
        if (!SetBuildingBuilt(config)) return;
        DecreaseMoney(config.price);
        // Must be asked before the level rises, as it always refers to the current one.
        result = {.isBuilt = true, .isLevelCompleted = IsCurrentLevelBuilt()};
        if (result.isLevelCompleted && HasNextPrisonLevel()) {
            ++_game.prisonLevel;
            // Observers run while the change is still open, so what they save through this
            // provider joins the same write.
            OnPrisonLevelUpdated();
            SaveData();
            result.isLevelUpdatedToNext = true;
        }
    });
    // `DecreaseMoney` refreshed the set while the old level still held. After a rise it has to be
    // worked out again from the new level's buildings; if nothing differs, observers are not
    // called a second time.
    if (result.isBuilt) UpdateReadyToBuild(true);
    return result;
}

bool DataProvider::IsCurrentLevelBuilt() const {
    // A level without buildings counts as built, 0 of 0, so `Init` passes over it.
    return GetNumberOfBuiltBuildingsForCurrentLevel() == Count(GetCurrentPrisonLevelData().buildings);
}

int DataProvider::GetNumberOfBuiltBuildingsForCurrentLevel() const {
    const auto isBuilt = [this](const BuildingConfig* building) { return IsBuilt(*building); };
    return static_cast<int>(std::ranges::count_if(GetCurrentPrisonLevelData().buildings, isBuilt));
}

int DataProvider::GetLevelForBuilding(const BuildingConfig& config) const {
    for (int level = 0; level < GetPrisonLevelsNumber(); ++level) {
        // Compares addresses, unlike `IsBuilt`, so `config` must be the very object that the
        // prison data refers to. A copy of it gives -1.
        if (Contains(prisonData->levelDatas[level].buildings, &config)) return level;
    }
    return -1;
}

int DataProvider::GetPrisonLevelsNumber() const {
    return Count(prisonData->levelDatas);
}

const PrisonLevelData& DataProvider::GetCurrentPrisonLevelData() const {
    return prisonData->levelDatas.at(_game.prisonLevel);
}

// Tells no observer. The next `UpdateReadyToBuild` compares its result with what is set here.
void DataProvider::SetCurrentReadyToBuild(std::vector<const BuildingConfig*> buildings) {
    _readyToBuild = std::move(buildings);
}

void DataProvider::UpdateReadyToBuild(bool notifyObservers) {
    // A copy, so the filtering below leaves the configured level untouched.
    std::vector<const BuildingConfig*> ready = GetCurrentPrisonLevelData().buildings;
    std::erase_if(ready, [this](const BuildingConfig* building) { return IsBuilt(*building) || !CanBuild(*building); });
    // Order does not matter: A, B against B, A is no change. Going from A, B to A is one, and
    // observers receive 2, which is why the old size is taken before the set is replaced.
    const bool hasChanged = !std::ranges::is_permutation(ready, _readyToBuild);
    const int previousCount = Count(_readyToBuild);
    _readyToBuild = std::move(ready);
    if (hasChanged && notifyObservers) OnCurrentReadyToBuildUpdated(previousCount);
}

// With 100 needed, 90 held and 30 received, the level rises and 20 remain. `need` is read before
// the rise, so the remainder and `tokensForPrevLevel` both belong to the level just finished.
RevieveTokensResult DataProvider::ReceiveTokens(int tokens) {
    RevieveTokensResult result;
    _game.currentTokens = Counts::Add(_game.currentTokens, tokens);
    const int need = playerLevelConfig->GetLevelDataForLevel(_game.levelNumber).tokensNumber;
    if (_game.currentTokens >= need) {
        // The last level is played again and again.
        _game.levelNumber = Counts::Add(_game.levelNumber, 1);
        // The remainder, not a subtraction, keeps one rise enough: 250 tokens with 100 needed
        // leave 50, and the other full hundred is dropped. `need` must not be 0.
        _game.currentTokens %= need;
        OnPlayerLevelUpdated(_game.levelNumber);
        result.isLevelUpdated = true;
        result.tokensForPrevLevel = need;
    }
    // Read after a possible rise, so it describes the level that the player is on now.
    result.levelData = GetCurrentLevelData();
    return result;
}

LevelData DataProvider::GetCurrentLevelData() const {
    const LevelConfig& level = playerLevelConfig->GetLevelDataForLevel(_game.levelNumber);
    // The stored level counts from 0 and the one handed out from 1.
    return {_game.currentTokens, _game.levelNumber + 1, level.tokensNumber, level.money, level.itemConfig};
}

void DataProvider::AddRehabilitationPrisoners(const std::vector<int>& prisonersId) {
    std::vector<int>& queue = _rehabilitation.prisonersIdForRehabilitation;
    for (int id : prisonersId) {
        // Keeps each prisoner once and in his earlier place, so adding him again does not move
        // him.
        if (!Contains(queue, id)) queue.push_back(id);
    }
    SaveRehabilitationData();
}

std::vector<int> DataProvider::GetRehabilitationPrisonersId(int prisonersCount) const {
    const std::vector<int>& queue = _rehabilitation.prisonersIdForRehabilitation;
    // Without the clamp the range could run past the queue: of three waiting, asking for 5 gives
    // 3, and a negative number gives none.
    return {queue.begin(), queue.begin() + std::clamp(prisonersCount, 0, Count(queue))};
}

void DataProvider::RemovePrisonersFromRehabilitation(const std::vector<int>& prisonersId) {
    std::erase_if(_rehabilitation.prisonersIdForRehabilitation, [&](int id) { return Contains(prisonersId, id); });
    SaveRehabilitationData();
}

void DataProvider::ReplaceRehabilitationPrisonersId(const std::vector<int>& prisonersId) {
    std::vector<int>& queue = _rehabilitation.prisonersIdForRehabilitation;
    for (int id : prisonersId) {
        // Sending 1 back in the queue 1, 2, 3 gives 2, 3, 1. Removing him first keeps him from
        // standing in it twice.
        RemoveFirst(queue, id);
        queue.push_back(id);
    }
    SaveRehabilitationData();
}

void DataProvider::AddRehabilitationObject(int objectId) {
    if (Contains(_rehabilitation.rehabilitationsObjectsId, objectId)) return;
    // New objects go to the end, so the current one, which is the first, stays current.
    _rehabilitation.rehabilitationsObjectsId.push_back(objectId);
    SaveRehabilitationData();
}

void DataProvider::RemoveRehabilitationObject(int objectId) {
    if (RemoveFirst(_rehabilitation.rehabilitationsObjectsId, objectId)) SaveRehabilitationData();
}

int DataProvider::GetCurrentRehabilitationObjectId() const {
    return _rehabilitation.rehabilitationsObjectsId.at(0);
}

void DataProvider::IncreaseRehabilitationPoints(int value) {
    ::RehabilitationResourceData& resources = _rehabilitation.resourceData;
    resources.rehabilitationPoints = Counts::Add(resources.rehabilitationPoints, value);
    // With 100 points to a ticket, 90 held and 150 added make 240: one ticket is given and 140
    // points stay. The next call can turn them into another.
    if (resources.rehabilitationPoints >= RehabilitationPointsToTicket()) {
        resources.rehabilitationPoints -= RehabilitationPointsToTicket();
        resources.rehabilitationTickets = Counts::Add(resources.rehabilitationTickets, 1);
    }
    SaveRehabilitationData();
}

void DataProvider::IncreaseRehabilitationTickets(int value) {
    int& tickets = _rehabilitation.resourceData.rehabilitationTickets;
    tickets = Counts::Add(tickets, value);
    SaveRehabilitationData();
}

void DataProvider::DecreaseRehabilitationTickets(int value) {
    if (_rehabilitation.resourceData.rehabilitationTickets < value)
        return DTDebug::LogError("Not enough rehabilitation tickets", DTLogLayers::Common);
    // The bounded addition takes the tickets away and also writes the file. The test above makes
    // sure that no shortfall is hidden by the stop at 0.
    IncreaseRehabilitationTickets(-value);
}

void DataProvider::UpdatePrisonersRehabilitationPoints(
    const std::vector<std::shared_ptr<GameDatas::PrisonerData>>& datas) {
    for (const auto& data : datas) {
        // Only the score is taken over, and records of prisoners who are no longer stored are
        // skipped. If `data` is the stored record itself, this just bounds its score.
        if (const auto stored = GetPrisonerData(data->id))
            stored->rehabilitation = Counts::Bounded(data->rehabilitation);
    }
    SaveData();
}

std::vector<int> DataProvider::GetReadyToReleasePrisonersFromList(const std::vector<int>& id) const {
    std::vector<int> ready = id;
    // A score equal to the maximum is ready. An id with no stored prisoner throws.
    std::erase_if(ready, [this](int each) { return StoredPrisoner(each).rehabilitation < MaxRehabilitationScore(); });
    return ready;
}

int DataProvider::GetFreeCellsSlotsCount() const {
    int count = 0;
    for (const auto& cell : _game.cells) count += cell->FreeSlotsCount();
    return count;
}

// With A and B empty, C and D half full and 5 wanted, the first step takes A and B, and the second
// draws 3 of A, B, C and D. An empty cell can thus appear twice and a half-full one once, which
// matches their beds. The result is shorter when there is too little room.
DataProvider::Cells DataProvider::GetFreeCellsForAccept(int maxCount) const {
    Cells cells = GetFreeCellsData();
    if (Count(cells) >= maxCount) return EnumerableExtensions::RandomObjects(cells, maxCount);

    // Each cell with room has exactly one bed that is not spoken for yet.
    const Cells rest = EnumerableExtensions::RandomObjects(GetCellsWithOnePrisonerData(), maxCount - Count(cells));
    cells.insert(cells.end(), rest.begin(), rest.end());
    return cells;
}

void DataProvider::BuiltIncomeObject(const IncomeObjectConfig& config) {
    if (Contains(GetBuiltIncomeObjectsId(), config.id))
        return DTDebug::LogError("Income object " + config.id + " is already built", DTLogLayers::Common);
    // The income is copied into the save, and `GetDayReward` pays this copy, so a later change of
    // the config does not alter what a built object brings.
    _game.builtIncomeObjectsData.push_back({config.id, Counts::Bounded(config.incomePerDay)});
    SaveData();
}

std::vector<std::string> DataProvider::GetBuiltIncomeObjectsId() const {
    std::vector<std::string> ids;
    for (const IncomeObjectData& object : _game.builtIncomeObjectsData) ids.push_back(object.objectId);
    return ids;
}

std::vector<const IncomeObjectConfig*> DataProvider::IncomeObjectsConfigs(bool built) const {
    const std::vector<std::string> builtIds = GetBuiltIncomeObjectsId();
    std::vector<const IncomeObjectConfig*> configs = incomeObjectConfig;
    // Drops the configs whose state differs from the one asked for, so one filter serves both
    // lists, and the configured order is kept.
    std::erase_if(configs, [&](const IncomeObjectConfig* config) { return Contains(builtIds, config->id) != built; });
    return configs;
}

std::vector<const IncomeObjectConfig*> DataProvider::GetBuiltIncomeObjectsConfigs() const {
    return IncomeObjectsConfigs(true);
}

std::vector<const IncomeObjectConfig*> DataProvider::GetNotBuiltIncomeObjectsConfigs() const {
    return IncomeObjectsConfigs(false);
}

int DataProvider::GetDayReward() const {
    // Widened before the multiplication, which could overflow an int. Three prisoners at 50 and
    // one object at 20 give 170.
    std::int64_t reward = std::int64_t{Count(_game.prisoners)} * DayRewardForPrisoner();
    // Each term is a count, and there are few of them, so the sum cannot overflow before it is bounded.
    for (const IncomeObjectData& object : _game.builtIncomeObjectsData) reward += object.incomePerDay;
    return Counts::Bounded(reward);
}
