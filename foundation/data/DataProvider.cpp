/*
 * Loads six save files into records, brings them into line with each other and with the configured
 * buildings and income objects, then serves and changes them in memory. `Init` has to run first,
 * because the other methods work on the records that it fills and checks. A changing method edits
 * a record and calls the matching save method, which ends in `Write`. `Write` saves at once, or
 * only notes the file's name while a change opened by `InOneWrite` is in progress; `CloseChange`
 * then writes the noted files.
 */
#include "foundation/data/DataProvider.h"

#include <algorithm>
#include <set>

#include "foundation/config/prison/BuildingConfig.h"
#include "foundation/config/production/IncomeObjectConfig.h"
#include "foundation/data/Counts.h"
#include "foundation/data/SaveFiles.h"
#include "foundation/extensions/ListExtensions.h"
#include "foundation/logging/DTDebug.h"
#include "platform/core/Log.h"
#include "world/quests/QuestData.h"

using ListExtensions::FindBy;

namespace {

// Turns the null of a failed lookup into an exception, so that callers can work on a reference.
// Where the record lies directly in a vector, the reference holds only until that vector grows or
// shrinks.
template <class Record>
Record& Existing(Record* record, const std::string& description) {
    if (!record) throw std::out_of_range("There is no saved " + description);
    return *record;
}

// Puts the file name in front of the problem, so that a refusal tells which save file it is about.
// The message is built even when the check holds, so its arguments must be valid in both cases.
void RefuseUnless(bool holds, const char* fileName, const std::string& problem) {
    if (!holds) throw JsonError(std::string(fileName) + ": " + problem);
}

} // namespace

// The order matters: all files are loaded and checked before the first write, which can only come
// from `SetBuildingBuilt` below. A refused save therefore stays on disk as it was.
void DataProvider::Init() {
    _game = SaveFiles::Load<GameData>(SaveFiles::Game);
    _dayProgress = SaveFiles::Load<PrisonProgressData>(SaveFiles::DayProgress);
    _rehabilitation = SaveFiles::Load<RehabilitationData>(SaveFiles::Rehabilitation);
    _quests = SaveFiles::Load<QuestsData>(SaveFiles::Quests);
    _resources = SaveFiles::Load<ResourcesData>(SaveFiles::Resources);
    _suits = SaveFiles::Load<PrisonersSuitData>(SaveFiles::Suits);
    RefuseImpossibleContent();
    // Comes after the checks, because it relies on unique prisoner ids, and before the starting
    // buildings, whose write then holds the tidied records. By itself it changes memory only.
    ForgetUnknownPrisoners();

    // Starting buildings that the save lacks are added without payment. Testing `IsBuilt` here
    // keeps `SetBuildingBuilt` from logging an error for each one that is already there.
    for (const BuildingConfig* building : prisonData->startedBuildings) {
        if (!IsBuilt(*building)) SetBuildingBuilt(*building);
    }
    // The last purchase of a level and the rise are separate writes, and only a purchase would raise it later.
    while (IsCurrentLevelBuilt() && HasNextPrisonLevel()) ++_game.prisonLevel;
    // Needs the final level, as it looks at that level's buildings only. Observers are not told,
    // since this is the first filling of the set and not a change made by play.
    UpdateReadyToBuild(false);
}

void DataProvider::RefuseImpossibleContent() const {
    // Levels are counted from 0, so with three levels 2 is the highest accepted value.
    // `GetCurrentPrisonLevelData` uses the number as an index.
    RefuseUnless(_game.prisonLevel < GetPrisonLevelsNumber(), SaveFiles::Game, "prisonLevel is beyond the last level");

    std::set<int> prisonerIds;
    for (const auto& prisoner : _game.prisoners) {
        // `insert` reports false for an id seen before. The second test protects the next arrival:
        // with `nextPrisonerId` at 5, a stored prisoner 5 is refused, because `NextPrisonerID`
        // would hand out 5 again.
        RefuseUnless(prisonerIds.insert(prisoner->id).second && prisoner->id < _game.nextPrisonerId, SaveFiles::Game,
                     fmt::format("prisoner ID {} is not unique, or not below nextPrisonerId", prisoner->id));
    }

    // Multisets keep repeats, so a cell recorded twice but built once is noticed, which plain sets
    // would hide. `SetBuildingBuilt` keeps both sides equal by adding the building and its cell
    // record together.
    std::multiset<std::string> builtCells, recordedCells;
    for (const BuildingConfig* building : prisonData->AllBuildings()) {
        if (building->type == BuildingsType::Cell && IsBuilt(*building)) builtCells.insert(building->id);
    }
    for (const auto& cell : _game.cells) recordedCells.insert(cell->cellId);
    RefuseUnless(builtCells == recordedCells, SaveFiles::Game, "cells does not match the cells that are built");

    // The first entry is the current object, and `GetCurrentRehabilitationObjectId` throws when
    // there is none.
    RefuseUnless(!_rehabilitation.rehabilitationsObjectsId.empty(), SaveFiles::Rehabilitation,
                 "RehabilitationsObjectsId is empty");
    for (const PrisonerSuitData& suit : _suits.suitsData) {
        // `GetPrisonerSuit` hands this pointer out as it is, so a null one would reach its
        // callers.
        RefuseUnless(suit.prisonerSuit != nullptr, SaveFiles::Suits, "a record has no PrisonerSuit");
    }
}

// An arrival and a release each take several writes, so a game that stopped in between leaves such traces. A prisoner's
// record and his bed are always written together, so one with no bed is no trace of play, and would be paid for ever.
void DataProvider::ForgetUnknownPrisoners() {
    // Ids of prisoners who have a record and a bed. It must be complete before the prisoners and
    // the queue are filtered by it.
    std::set<int> housed;
    for (const auto& cell : _game.cells) {
        for (int* slot : {&cell->firstPrisonerID, &cell->secondPrisonerID}) {
            // The first bed wins: if prisoner 7 is in two slots, the later one is emptied. An id
            // without a record never enters `housed`, because the first test already ends the
            // condition.
            if (!GetPrisonerData(*slot) || !housed.insert(*slot).second) *slot = CellData::EmptySlot;
        }
    }
    std::erase_if(_game.prisoners, [&](const auto& prisoner) {
        if (housed.contains(prisoner->id)) return false;
        Log::Warning("{}: prisoner {} is in no cell, and is left out", SaveFiles::Game, prisoner->id);
        return true;
    });
    // Only those of the shop's list are ever built, and an unknown one would pay what the file says.
    std::erase_if(_game.builtIncomeObjectsData, [&](const IncomeObjectData& object) {
        const bool isKnown = std::ranges::any_of(
            incomeObjectConfig, [&](const IncomeObjectConfig* config) { return config->id == object.objectId; });
        if (!isKnown)
            Log::Warning("{}: there is no income object {}, and it is left out", SaveFiles::Game, object.objectId);
        return !isKnown;
    });
    std::set<int> queued;
    // Keeps the first of repeated ids and the order of the rest: with 4 housed and 9 not, the
    // queue 4, 9, 4 becomes 4.
    std::erase_if(_rehabilitation.prisonersIdForRehabilitation,
                  [&](int id) { return !housed.contains(id) || !queued.insert(id).second; });
    // Runs after the prisoners were filtered, so the suits of those just dropped go as well.
    std::erase_if(_suits.suitsData, [&](const PrisonerSuitData& suit) { return !GetPrisonerData(suit.prisonerId); });
}

void DataProvider::SaveData() {
    Write(SaveFiles::Game);
}

void DataProvider::SaveDayProgress() {
    Write(SaveFiles::DayProgress);
}

void DataProvider::SaveRehabilitationData() {
    Write(SaveFiles::Rehabilitation);
}

void DataProvider::SaveQuestsData() {
    Write(SaveFiles::Quests);
}

void DataProvider::SaveResourcesData() {
    Write(SaveFiles::Resources);
}

void DataProvider::SaveSuits() {
    Write(SaveFiles::Suits);
}

void DataProvider::Write(std::string_view file) {
    // Only the name is noted. The record itself is read when the change closes, so later edits
    // within the same change are written too, and a file changed several times is still written
    // once.
    if (_openChanges > 0) {
        if (!Contains(_unwritten, file)) _unwritten.push_back(file);
    } else if (file == SaveFiles::Game) {
        SaveFiles::Save(SaveFiles::Game, _game);
    } else if (file == SaveFiles::DayProgress) {
        SaveFiles::Save(SaveFiles::DayProgress, _dayProgress);
    } else if (file == SaveFiles::Rehabilitation) {
        SaveFiles::Save(SaveFiles::Rehabilitation, _rehabilitation);
    } else if (file == SaveFiles::Quests) {
        SaveFiles::Save(SaveFiles::Quests, _quests);
    } else if (file == SaveFiles::Resources) {
        SaveFiles::Save(SaveFiles::Resources, _resources);
    } else if (file == SaveFiles::Suits) {
        SaveFiles::Save(SaveFiles::Suits, _suits);
    } else {
        throw std::invalid_argument(fmt::format("The data provider keeps no save file named {}", file));
    }
}

void DataProvider::CloseChange() {
    // Changes may be nested: with two open, closing the inner one takes the counter from 2 to 1
    // and writes nothing. The counter must reach 0 before `Write` is called below, or the files
    // would only be noted again.
    if (--_openChanges > 0) return;
    // `exchange` empties the list before the first write, so the next change starts with none
    // noted even if a write throws.
    for (const std::string_view file : std::exchange(_unwritten, {})) Write(file);
}

// The caller shares ownership, so a record stays valid for him after `ReleasePrisoner` has taken
// it out of the list.
std::shared_ptr<GameDatas::PrisonerData> DataProvider::GetPrisonerData(int prisonerID) const {
    const auto found = std::ranges::find(_game.prisoners, prisonerID, &GameDatas::PrisonerData::id);
    return found != _game.prisoners.end() ? *found : nullptr;
}

// Does not reserve the id. The counter moves on in `AddPrisonerData`, so two calls with no
// addition in between give the same one.
int DataProvider::NextPrisonerID() const {
    if (_game.nextPrisonerId < Counts::Limit) return _game.nextPrisonerId;
    // The ids have run out, so those of released prisoners are given again, lowest first.
    std::set<int> taken;
    for (const auto& prisoner : _game.prisoners) taken.insert(prisoner->id);
    // With 0, 1 and 3 taken, this stops at 2. It ends at the latest one past the number of stored
    // prisoners.
    int id = 0;
    while (taken.contains(id)) ++id;
    return id;
}

// Gives a changeable record although the method is const, because const does not reach through the
// shared pointers. Callers must save after a change.
GameDatas::PrisonerData& DataProvider::StoredPrisoner(int prisonerID) const {
    return Existing(GetPrisonerData(prisonerID).get(), fmt::format("prisoner with ID {}", prisonerID));
}

void DataProvider::AddPrisonerData(std::shared_ptr<GameDatas::PrisonerData> data) {
    _game.prisoners.push_back(std::move(data));
    // At the limit the counter stands still, and from then on `NextPrisonerID` looks for a gap
    // instead.
    _game.nextPrisonerId = Counts::Add(_game.nextPrisonerId, 1);
    SaveData();
}

void DataProvider::OnPrisonerAccepted(int prisonerID) {
    StoredPrisoner(prisonerID).isAccepted = true;
    SaveData();
}

// The freed bed, the removed record and the raised total go out in one write. The suit and the
// place in the rehabilitation queue are in other files: they stay until `RemoveSuitData` and
// `RemovePrisonersFromRehabilitation`, or the next `Init`, take them out.
void DataProvider::ReleasePrisoner(int prisonerID) {
    for (const auto& cell : _game.cells) {
        // Falls back to the second slot without knowing whether it matches, which the next line
        // tests.
        int& slot = cell->firstPrisonerID == prisonerID ? cell->firstPrisonerID : cell->secondPrisonerID;
        if (slot != prisonerID) continue;
        slot = CellData::EmptySlot;
        break;
    }
    RemoveFirst(_game.prisoners, GetPrisonerData(prisonerID));
    _game.prisonersReleased = Counts::Add(_game.prisonersReleased, 1);
    SaveData();
}

void DataProvider::UpdateCellData(std::shared_ptr<CellData> data) {
    const auto stored = std::ranges::find(_game.cells, data->cellId, &CellData::cellId);
    // Replaces the stored pointer, not the contents behind it, so a pointer handed out earlier may
    // now refer to a record that is no longer saved.
    Existing(stored != _game.cells.end() ? &*stored : nullptr, "cell with id " + data->cellId) = data;
    SaveData();
}

// The list is a copy that can be filtered freely, but its entries are the stored cells themselves.
// A cell with one prisoner passes for 1 and fails for 2.
DataProvider::Cells DataProvider::CellsWithFreeSlots(int atLeast) const {
    Cells cells = _game.cells;
    std::erase_if(cells, [&](const auto& cell) { return cell->FreeSlotsCount() < atLeast; });
    return cells;
}

DataProvider::Cells DataProvider::GetFreeCellsData() const {
    return CellsWithFreeSlots(2);
}

DataProvider::Cells DataProvider::GetCellsWithOnePrisonerData() const {
    return CellsWithFreeSlots(1);
}

std::shared_ptr<PrisonerSuit> DataProvider::GetPrisonerSuit(int prisonerID) {
    if (const auto* stored = FindBy(_suits.suitsData, &PrisonerSuitData::prisonerId, prisonerID))
        return stored->prisonerSuit;
    // An unknown prisoner throws here, before any suit is added. The base suit depends on whether
    // he has been accepted.
    const auto base = PrisonerSuitData::CreateBasePrisonerSuit(prisonerID, StoredPrisoner(prisonerID).isAccepted);
    AddPrisonerSuitData(base);
    return base.prisonerSuit;
}

// Appends without a search, so it is for a prisoner who has no suit record yet.
// `UpdatePrisonerSuit` replaces an existing one and throws if there is none.
void DataProvider::AddPrisonerSuitData(const PrisonerSuitData& data) {
    _suits.suitsData.push_back(data);
    SaveSuits();
}

void DataProvider::UpdatePrisonerSuit(int prisonerID, std::shared_ptr<PrisonerSuit> suit) {
    auto* stored = FindBy(_suits.suitsData, &PrisonerSuitData::prisonerId, prisonerID);
    Existing(stored, fmt::format("suit of prisoner {}", prisonerID)).prisonerSuit = std::move(suit);
    SaveSuits();
}

void DataProvider::RemoveSuitData(int prisonerID) {
    std::erase_if(_suits.suitsData, [&](const PrisonerSuitData& suit) { return suit.prisonerId == prisonerID; });
    SaveSuits();
}

void DataProvider::UpdateProgress(std::string playerRoomId, std::vector<PrisonerProgressData> dayProgressDatas) {
    // Both parts are replaced together, so nothing of an earlier call remains.
    _dayProgress = {std::move(playerRoomId), std::move(dayProgressDatas)};
    SaveDayProgress();
}

std::optional<PrisonerProgressData> DataProvider::GetPrisonerDayProgressData(int prisonerId) const {
    const auto* found = FindBy(_dayProgress.prisonersDayProgressData, &PrisonerProgressData::prisonerId, prisonerId);
    return found ? std::optional(*found) : std::nullopt;
}

void DataProvider::AddQuestToActive(const QuestData& questData) {
    if (FindBy(_quests.activeQuestsData, &QuestSaveData::id, questData.id)) return;
    _quests.activeQuestsData.push_back({questData.id, questData.owner});
    SaveQuestsData();
}

void DataProvider::SetActiveQuestCompleted(const QuestData& questData) {
    const auto isThatQuest = [&](const QuestSaveData& quest) { return quest.id == questData.id; };
    // A quest that is not active is ignored, so completing one twice does not list it twice.
    if (std::erase_if(_quests.activeQuestsData, isThatQuest) == 0) return;
    _quests.completedQuestsId.push_back(questData.id);
    SaveQuestsData();
}

int DataProvider::GetResourceCount(FactoryType factoryType) const {
    // A missing type throws, unlike a missing factory, which counts as holding 0.
    return Existing(FindBy(_resources.resources, &ResourceData::factoryType, factoryType), "such resource").count;
}

void DataProvider::AddResource(FactoryType factoryType, int count) {
    int& stock = Existing(FindBy(_resources.resources, &ResourceData::factoryType, factoryType), "such resource").count;
    // A negative `count` takes from the stock, which stops at 0: 3 with a change of -5 gives 0.
    stock = Counts::Add(stock, count);
    SaveResourcesData();
}

void DataProvider::AddResourcesToFactory(int id, int count) {
    if (FactoryData* factory = FindBy(_resources.factoriesData, &FactoryData::id, id)) {
        factory->count = Counts::Add(factory->count, count);
    } else {
        // The first delivery creates the factory's record, and a negative one starts it at 0.
        _resources.factoriesData.push_back({id, Counts::Bounded(count)});
    }
    SaveResourcesData();
}

void DataProvider::RemoveResourceFromFactory(int id, int count) {
    FactoryData* factory = FindBy(_resources.factoriesData, &FactoryData::id, id);
    if (!factory) {
        DTDebug::Log(fmt::format("Factory id {0} not exist", id), DTLogLayers::Common);
    } else if (factory->count < count) {
        DTDebug::Log(fmt::format("Not enough resources in factory id {0}", id), DTLogLayers::Common);
    } else {
        factory->count -= count;
    }
    SaveResourcesData();
}

int DataProvider::GetResourcesCountToFactory(int id) const {
    const FactoryData* factory = FindBy(_resources.factoriesData, &FactoryData::id, id);
    return factory ? factory->count : 0;
}

void DataProvider::ChangeSelectedStatue(const std::string& statueName) {
    _game.currentStatueName = statueName;
    SaveData();
}

void DataProvider::SetStatuePurchased(const std::string& statueName) {
    if (IsStatuePurchased(statueName))
        return DTDebug::LogError("Statue " + statueName + " is already purchased", DTLogLayers::Common);
    _game.purchasedStatues.push_back(statueName);
    SaveData();
}

bool DataProvider::IsStatuePurchased(const std::string& statueName) const {
    return Contains(_game.purchasedStatues, statueName);
}

void DataProvider::SetStatuesPurchased(std::vector<std::string> statueNames) {
    _game.purchasedStatues = std::move(statueNames);
    SaveData();
}
