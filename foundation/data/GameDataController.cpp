#include "foundation/data/GameDataController.h"

#include <algorithm>

#include "characters/suits/PrisonerSuit.h"
#include "foundation/data/SaveFiles.h"
#include "foundation/data/records/ArmoryData.h"
#include "foundation/data/records/GameData.h"
#include "foundation/data/records/PrisonProgressData.h"
#include "foundation/data/records/QuestsData.h"
#include "foundation/data/records/RehabilitationData.h"
#include "foundation/data/records/ResourcesData.h"
#include "foundation/logging/DTDebug.h"
#include "foundation/settings/CookDataProvider.h"
#include "foundation/settings/SettingsDataProvider.h"
#include "platform/storage/StoredKeys.h"

namespace {

/// Left by a clear for a first run, and wiped with every other key by the start that makes it.
constexpr const char* ClearedForFirstRunKey = "ClearedForFirstRun";

void DeleteFile(const char* name, const char* deletedText, const char* notFoundText) {
    const bool exists = DataFiles::Exists(name);
    DataFiles::Delete(name);
    DTDebug::Log((exists ? deletedText : notFoundText) + DataFiles::PathOf(name).string(), DTLogLayers::FileSystem);
}

constexpr const char* AllSaves[] = {SaveFiles::Game,           SaveFiles::DayProgress, SaveFiles::Armory,
                                    SaveFiles::Rehabilitation, SaveFiles::Quests,      SaveFiles::Resources,
                                    SaveFiles::Suits};

// A start with one of them lost would make that part of the prison anew beside the rest, and its first write would end
// the old one for good: two games mixed. With none of them left there is nothing to mix, and a new prison begins.
void RefuseLostFiles() {
    if (std::ranges::none_of(AllSaves, DataFiles::Exists)) return;
    // These are all written in the first seconds of every game, before its opening is done; the quests and the
    // workshop's resources only with their first change.
    for (const char* name :
         {SaveFiles::Game, SaveFiles::Armory, SaveFiles::DayProgress, SaveFiles::Rehabilitation, SaveFiles::Suits}) {
        if (!DataFiles::Exists(name))
            throw JsonError(fmt::format("{} is missing, but the other saves are of a prison that has been played",
                                        DataFiles::PathOf(name).string()));
    }
    // The game writes every member, so a file without any is not one of its own.
    for (const char* name : AllSaves) {
        if (!DataFiles::Exists(name)) continue;
        const Json record = ParseJsonFile(DataFiles::Read(name), name);
        if (record.IsDictionary() && record.Members().empty())
            throw JsonError(fmt::format("{} holds nothing, but the other saves are of a prison that has been played",
                                        DataFiles::PathOf(name).string()));
    }
}

} // namespace

void GameDataController::ClearAllData() {
    DeleteGameDataFile();
    StoredKeys::DeleteAll();
    StoredKeys::Flush();
}

void GameDataController::ClearAllDataForFirstRun() {
    ClearAllData();
    StoredKeys::SetInt(ClearedForFirstRunKey, 1);
    StoredKeys::Flush();
}

void GameDataController::RefuseDamagedData() {
    if (StoredKeys::GetInt(SettingsDataProvider::TutorialKey) == 0 && !ShowsPlay()) return;
    RefuseLostFiles();
    // Some are read only in mid-play, where one of the wrong type would no longer stop the start.
    for (const char* key : {SettingsDataProvider::SensitivityKey, SettingsDataProvider::MusicVolumeKey,
                            SettingsDataProvider::SoundVolumeKey}) {
        StoredKeys::GetFloat(key);
    }
    for (const char* key : {SettingsDataProvider::TargetFPSKey, SettingsDataProvider::TutorialPassedInitFightKey,
                            CookDataProvider::CookAvailableDaysCountKey}) {
        StoredKeys::GetInt(key);
    }
    SaveFiles::Load<GameData>(SaveFiles::Game);
    SaveFiles::Load<PrisonProgressData>(SaveFiles::DayProgress);
    SaveFiles::Load<ArmoryData>(SaveFiles::Armory);
    SaveFiles::Load<RehabilitationData>(SaveFiles::Rehabilitation);
    SaveFiles::Load<QuestsData>(SaveFiles::Quests);
    SaveFiles::Load<ResourcesData>(SaveFiles::Resources);
    SaveFiles::Load<PrisonersSuitData>(SaveFiles::Suits);
}

// The opening is the hand tutorial, and tasks start only after it: no money, token or unlock can come before.
bool GameDataController::ShowsPlay() {
    // The game plays on after a clear and saves as it goes, but what it saves then is what was to be wiped.
    if (StoredKeys::Has(ClearedForFirstRunKey)) return false;
    const GameData game = SaveFiles::Load<GameData>(SaveFiles::Game);
    const ArmoryData armory = SaveFiles::Load<ArmoryData>(SaveFiles::Armory);
    const RehabilitationData rehabilitation = SaveFiles::Load<RehabilitationData>(SaveFiles::Rehabilitation);
    const QuestsData quests = SaveFiles::Load<QuestsData>(SaveFiles::Quests);
    const ResourcesData resources = SaveFiles::Load<ResourcesData>(SaveFiles::Resources);
    const auto isCounted = [](const auto& record) { return record.count > 0; };
    return game.money > 0 || game.currentTokens > 0 || game.levelNumber > 0 || game.prisonLevel > 0 ||
           game.prisonersReleased > 0 || !game.builtIncomeObjectsData.empty() || !game.purchasedStatues.empty() ||
           std::ranges::any_of(armory.weapons, &ArmoryWeaponData::isUnlocked) ||
           rehabilitation.resourceData.rehabilitationPoints > 0 ||
           rehabilitation.resourceData.rehabilitationTickets > 0 || !quests.completedQuestsId.empty() ||
           std::ranges::any_of(resources.resources, isCounted) ||
           std::ranges::any_of(resources.factoriesData, isCounted);
}

void GameDataController::DeleteGameDataFile() {
    DeleteFile(SaveFiles::Game, "Game data file deleted: ", "No save file found at: ");
    DeleteFile(SaveFiles::DayProgress, "Day data file deleted: ", "No save day data file found at: ");
    DeleteFile(SaveFiles::Armory, "Armory data file deleted: ", "No save armory data file found at: ");
    DeleteFile(SaveFiles::Rehabilitation,
               "Rehabilitation data file deleted: ", "No save rehabilitation data file found at: ");
    DeleteFile(SaveFiles::Quests, "Quests data file deleted: ", "No save quests data file found at: ");
    DeleteFile(SaveFiles::Resources, "Resources data file deleted: ", "No resources data file found at: ");
    DeleteFile(SaveFiles::Suits, "Suit data file deleted: ", "No Suit data file found at: ");
}

void GameDataController::SkipTutorial() {
    KeyValueStorage().SetBool(SettingsDataProvider::TutorialKey, true);
}
