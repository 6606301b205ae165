/*
 * Keeps the player's weapons in _armoryData: the id of the one in hand and a list of the others
 * with their unlocked state. Init must run first; it loads or creates the data, has Repair match
 * it to the config, and saves it. Repair leaves the held weapon out of the list, and ChangeWeapon
 * keeps to this by swapping. Each successful change is saved at once.
 */
#include "foundation/data/ArmoryDataProvider.h"

#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/data/SaveFiles.h"
#include "foundation/extensions/ListExtensions.h"
#include "platform/core/Log.h"

void ArmoryDataProvider::Init() {
    if (DataFiles::Exists(SaveFiles::Armory)) {
        _armoryData = SaveFiles::Load<ArmoryData>(SaveFiles::Armory);
    } else {
        // The list stays empty here; Repair then adds the other weapons as locked.
        _armoryData = {.currentWeaponId = armoryConfig->weapons.at(0).id};
    }
    Repair();
    SaveData();
}

void ArmoryDataProvider::Repair() {
    // The list is emptied first and rebuilt, so FindListed sees just the entries already kept.
    // Unknown ids drop out, and of two equal ids the first stays.
    for (ArmoryWeaponData& stored : std::exchange(_armoryData.weapons, {})) {
        if (armoryConfig->FindWeapon(stored.id) && !FindListed(stored.id)) _armoryData.weapons.push_back(stored);
    }
    std::string firstUnlisted;
    // Weapons that the save does not list join as locked. The held one is normally among them and
    // is taken out again at the end.
    for (const WeaponConfig& weapon : armoryConfig->weapons) {
        if (FindListed(weapon.id)) continue;
        if (firstUnlisted.empty()) firstUnlisted = weapon.id;
        _armoryData.weapons.push_back({weapon.id, false});
    }

    std::string& current = _armoryData.currentWeaponId;
    if (!armoryConfig->FindWeapon(current)) {
        const auto* unlocked = ListExtensions::FindBy(_armoryData.weapons, &ArmoryWeaponData::isUnlocked, true);
        // Every weapon but the held one is listed, so with none unlocked the one missing from the list is the one that
        // was held under a name now lost. A repaired armory plays on.
        if (!unlocked) Log::Warning("Player has no unlocked weapons, setting first.");
        // Falls back in order: the first unlocked weapon, the first one the save did not list,
        // then the first in the config.
        current = unlocked ? unlocked->id : firstUnlisted.empty() ? armoryConfig->weapons.at(0).id : firstUnlisted;
    }
    std::erase_if(_armoryData.weapons, [&](const ArmoryWeaponData& weapon) { return weapon.id == current; });
}

ArmoryWeaponData* ArmoryDataProvider::FindListed(const std::string& weaponId) {
    return ListExtensions::FindBy(_armoryData.weapons, &ArmoryWeaponData::id, weaponId);
}

void ArmoryDataProvider::SetWeaponUnlocked(const std::string& weaponId) {
    ArmoryWeaponData* weapon = FindListed(weaponId);
    if (!weapon) return Log::Error("Weapon {} not present in on data.", weaponId);
    weapon->isUnlocked = true;
    SaveData();
}

void ArmoryDataProvider::SetAllWeaponsUnlocked() {
    for (ArmoryWeaponData& weapon : _armoryData.weapons) weapon.isUnlocked = true;
    SaveData();
}

void ArmoryDataProvider::ChangeWeapon(std::string oldWeaponId, std::string newWeaponId) {
    // The entry is reused and not removed: with the knife in hand and the bat and gun listed,
    // changing to the bat puts the knife, unlocked, in the bat's place.
    ArmoryWeaponData* place = FindListed(newWeaponId);
    if (!place) return Log::Error("Cannot change weapon, weapon {} not found in list.", newWeaponId);
    *place = {std::move(oldWeaponId), true};
    _armoryData.currentWeaponId = std::move(newWeaponId);
    SaveData();
}

void ArmoryDataProvider::SaveData() {
    SaveFiles::Save(SaveFiles::Armory, _armoryData);
}
