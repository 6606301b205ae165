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
    return game.money > 0 || game.currentTokens > 0 || game.levelNumber > 0 || game.prisonLevel > 0 ||
           game.prisonersReleased > 0 || !game.builtIncomeObjectsData.empty() || !game.purchasedStatues.empty() ||
           std::ranges::any_of(armory.weapons, &ArmoryWeaponData::isUnlocked);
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
