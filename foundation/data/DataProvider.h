/// The game's saved state and the rules of its progress. Every change rewrites its save file at once.
#pragma once

#include <optional>
#include <string_view>

#include "characters/suits/PrisonerSuit.h"
#include "foundation/config/prison/PrisonData.h"
#include "foundation/data/IStatueDataProvider.h"
#include "foundation/data/LevelData.h"
#include "foundation/data/records/GameData.h"
#include "foundation/data/records/PrisonProgressData.h"
#include "foundation/data/records/QuestsData.h"
#include "foundation/data/records/RehabilitationData.h"
#include "foundation/data/records/ResourcesData.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

struct IncomeObjectConfig;
struct PrisonerConfig;
struct QuestData;

struct BuildingBuildResult {
    bool isBuilt = false;
    bool isLevelCompleted = false;
    bool isLevelUpdatedToNext = false;
};

/// Prisoner, cell and suit records are handed out shared: a change to one reaches the disk with the next write. A
/// refusal changes nothing; a write that the disk does not take is kept by `DataFiles` and made with the next one.
class DataProvider final : public Component, public IStatueDataProvider {
public:
    using Cells = std::vector<std::shared_ptr<CellData>>;

    const PrisonerConfig* prisonerConfig = nullptr;
    const PlayerLevelConfig* playerLevelConfig = nullptr;
    const PrisonData* prisonData = nullptr;
    std::vector<const IncomeObjectConfig*> incomeObjectConfig;

    /// With the size that the set had before.
    Event<int> OnCurrentReadyToBuildUpdated;
    Event<> OnPrisonLevelUpdated;
    /// With the new level, counted from 0.
    Event<int> OnPlayerLevelUpdated;

    /// Throws for a damaged file, naming it, before anything is written.
    void Init();

    const PrisonData& CurrentPrisonData() const { return *prisonData; }
    int StartPrisonersCount() const { return prisonData->startPrisonersCount; }
    int StartWaitingForAcceptPrisonersCount() const { return prisonData->startWaitingForAcceptPrisonersCount; }
    int DayRewardForPrisoner() const { return prisonData->dayRewardForPrisoner; }
    int MaxRehabilitationScore() const { return prisonData->maxRehabilitationScore; }
    int RehabilitationPointsToTicket() const { return prisonData->rehabPointsToTicket; }

    void SaveData();
    void SaveDayProgress();
    void SaveRehabilitationData();
    void SaveQuestsData();
    void SaveResourcesData();
    void SaveSuits();

    /// Runs `change`, which may call several operations, and then writes each file that it changed once. What changes
    /// one file in several operations goes through here: a game killed in between would keep only half of it.
    template <class Change>
    void InOneWrite(Change&& change) {
        ++_openChanges;
        try {
            change();
        } catch (...) {
            CloseChange();
            throw;
        }
        CloseChange();
    }

    // Prisoners and cells.

    /// Not held by any stored prisoner.
    int NextPrisonerID() const;
    const std::vector<std::shared_ptr<GameDatas::PrisonerData>>& GetPrisonersData() const { return _game.prisoners; }
    /// Null for an unknown id.
    std::shared_ptr<GameDatas::PrisonerData> GetPrisonerData(int prisonerID) const;
    void AddPrisonerData(std::shared_ptr<GameDatas::PrisonerData> data);
    void OnPrisonerAccepted(int prisonerID);
    void ReleasePrisoner(int prisonerID);
    int GetPrisonersReleased() const { return _game.prisonersReleased; }
    const Cells& GetBuiltCellsData() const { return _game.cells; }
    void UpdateCellData(std::shared_ptr<CellData> data);
    Cells GetFreeCellsData() const;
    /// Those with at least one empty slot, so the free ones too.
    Cells GetCellsWithOnePrisonerData() const;
    int GetFreeCellsSlotsCount() const;
    /// One entry for each new prisoner: a cell is listed twice when both its beds are meant.
    Cells GetFreeCellsForAccept(int maxCount) const;

    // Suits.

    /// A prisoner who has none is given the base suit, which is saved.
    std::shared_ptr<PrisonerSuit> GetPrisonerSuit(int prisonerID);
    void AddPrisonerSuitData(const PrisonerSuitData& data);
    void UpdatePrisonerSuit(int prisonerID, std::shared_ptr<PrisonerSuit> suit);
    void RemoveSuitData(int prisonerID);

    // The day.

    void UpdateProgress(std::string playerRoomId, std::vector<PrisonerProgressData> dayProgressDatas);
    std::optional<PrisonerProgressData> GetPrisonerDayProgressData(int prisonerId) const;
    const std::string& GetPlayerRoomId() const { return _dayProgress.playerRoomId; }
    int GetCurrentDay() const { return _game.currentDay; }
    /// Days are not counted, so there is nothing to record.
    void CompleteDay() {}
    int GetDayReward() const;

    // Quests.

    void AddQuestToActive(const QuestData& questData);
    void SetActiveQuestCompleted(const QuestData& questData);
    const std::vector<QuestSaveData>& GetActiveQuestsSavedData() const { return _quests.activeQuestsData; }
    const std::vector<int>& GetCompletedQuestsId() const { return _quests.completedQuestsId; }

    // Workshop resources.

    int GetResourceCount(FactoryType factoryType) const;
    void AddResource(FactoryType factoryType, int count);
    void AddResourcesToFactory(int id, int count);
    void RemoveResourceFromFactory(int id, int count);
    int GetResourcesCountToFactory(int id) const;

    // Statues and income objects.

    std::string GetCurrentStatueName() const override { return _game.currentStatueName; }
    void ChangeSelectedStatue(const std::string& statueName) override;
    void SetStatuePurchased(const std::string& statueName) override;
    bool IsStatuePurchased(const std::string& statueName) const override;
    void SetStatuesPurchased(std::vector<std::string> statueNames);
    void BuiltIncomeObject(const IncomeObjectConfig& config);
    std::vector<std::string> GetBuiltIncomeObjectsId() const;
    std::vector<const IncomeObjectConfig*> GetBuiltIncomeObjectsConfigs() const;
    std::vector<const IncomeObjectConfig*> GetNotBuiltIncomeObjectsConfigs() const;

    // Money and buildings.

    int GetMoneyCount() const { return _game.money; }
    bool IsMoneyEnough(int price) const { return _game.money >= price; }
    /// Leaves the ready-to-build set alone: the money counter updates it once it shows the new amount.
    void IncreaseMoney(int count);
    void DecreaseMoney(int count);
    void SetMoney(int count);
    bool IsBuilt(const BuildingConfig& config) const;
    bool CanBuild(const BuildingConfig& config) const;
    /// Without paying. False if it is built already.
    bool SetBuildingBuilt(const BuildingConfig& config);
    BuildingBuildResult Build(const BuildingConfig& config);
    int GetNumberOfBuiltBuildingsForCurrentLevel() const;
    /// -1 for a building of no level.
    int GetLevelForBuilding(const BuildingConfig& config) const;
    int GetPrisonLevel() const { return _game.prisonLevel; }
    int GetPrisonLevelsNumber() const;
    const PrisonLevelData& GetCurrentPrisonLevelData() const;
    /// The current level's buildings that are affordable and not built.
    const std::vector<const BuildingConfig*>& CurrentReadyToBuild() const { return _readyToBuild; }
    void SetCurrentReadyToBuild(std::vector<const BuildingConfig*> buildings);
    void UpdateReadyToBuild(bool notifyObservers);

    // The player's level.

    /// One level at most. It writes nothing: the level badge calls `SaveData` when the last token has landed.
    RevieveTokensResult ReceiveTokens(int tokens);
    LevelData GetCurrentLevelData() const;

    // Rehabilitation.

    const ::RehabilitationResourceData& RehabilitationResourceData() const { return _rehabilitation.resourceData; }
    void AddRehabilitationPrisoners(const std::vector<int>& prisonersId);
    std::vector<int> GetRehabilitationPrisonersId(int prisonersCount) const;
    void RemovePrisonersFromRehabilitation(const std::vector<int>& prisonersId);
    /// Sends them to the back of the queue.
    void ReplaceRehabilitationPrisonersId(const std::vector<int>& prisonersId);
    void AddRehabilitationObject(int objectId);
    void RemoveRehabilitationObject(int objectId);
    int GetCurrentRehabilitationObjectId() const;
    /// The current one first.
    const std::vector<int>& GetRehabilitationObjectsId() const { return _rehabilitation.rehabilitationsObjectsId; }
    /// One ticket at most.
    void IncreaseRehabilitationPoints(int value);
    void IncreaseRehabilitationTickets(int value);
    void DecreaseRehabilitationTickets(int value);
    void UpdatePrisonersRehabilitationPoints(const std::vector<std::shared_ptr<GameDatas::PrisonerData>>& datas);
    std::vector<int> GetReadyToReleasePrisonersFromList(const std::vector<int>& id) const;

private:
    /// Writes the file at once, or at the end of the change in progress. Throws for a name that is not one of its
    /// files.
    void Write(std::string_view file);
    void CloseChange();
    void RefuseImpossibleContent() const;
    void ForgetUnknownPrisoners();
    bool IsCurrentLevelBuilt() const;
    bool HasNextPrisonLevel() const { return _game.prisonLevel + 1 < GetPrisonLevelsNumber(); }
    GameDatas::PrisonerData& StoredPrisoner(int prisonerID) const;
    Cells CellsWithFreeSlots(int atLeast) const;
    std::vector<const IncomeObjectConfig*> IncomeObjectsConfigs(bool built) const;

    GameData _game;
    PrisonProgressData _dayProgress;
    RehabilitationData _rehabilitation;
    QuestsData _quests;
    ResourcesData _resources;
    PrisonersSuitData _suits;
    std::vector<const BuildingConfig*> _readyToBuild;
    int _openChanges = 0;
    /// In the order of their first change.
    std::vector<std::string_view> _unwritten;
};
