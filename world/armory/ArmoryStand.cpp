/*
 * Hangs pooled weapons in the containers of a rack and swaps single ones later. The list _weapons
 * has to match what hangs there: Hang adds a weapon once it is attached, and ChangeWeapon takes it
 * out before its object goes to the pool. Init comes first, since it stores the pool, config and
 * handler that the rest use.
 */
#include "world/armory/ArmoryStand.h"

#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/data/records/ArmoryData.h"
#include "foundation/extensions/TransformExtensions.h"
#include "platform/core/Log.h"
#include "world/armory/ArmoryWeapon.h"

void ArmoryStand::Init(GameObjectPool& pool, const ArmoryConfig& config, IArmoryWeaponHandler& weaponHandler,
                       const std::vector<ArmoryWeaponData>& armoryData) {
    _pool = &pool;
    _config = &config;
    _handler = &weaponHandler;
    // Pairs records and containers by index up to the shorter list: 6 records and 4 containers
    // hang the first 4.
    for (std::size_t i = 0; i < std::min(armoryData.size(), armoryContainers.size()); ++i) {
        Hang(armoryData[i].id, armoryData[i].isUnlocked, *armoryContainers[i]);
    }
}

void ArmoryStand::ChangeWeapon(const std::string& armoryWeaponId, const std::string& newWeaponId) {
    const auto found =
        std::ranges::find(_weapons, armoryWeaponId, [](ArmoryWeapon* weapon) { return weapon->Config().id; });
    if (found == _weapons.end()) return Log::Error("Cant change weapon {}. Weapon not found.", newWeaponId);
    SceneObject& taken = (*found)->Node();
    // No index is kept for a weapon, so its place is found through its parent, which Hang has set.
    SceneObject& place = *taken.Parent();
    _weapons.erase(found);
    _pool->Pool(taken);
    Hang(newWeaponId, true, place);
}

void ArmoryStand::SetAllWeaponUnlocked() {
    // Running Init again changes the flag, the badge and the material together.
    for (ArmoryWeapon* weapon : _weapons) weapon->Init(true, *_handler);
}

void ArmoryStand::Hang(const std::string& id, bool isUnlocked, SceneObject& place) {
    const WeaponConfig* config = _config->FindWeapon(id);
    // An unknown id leaves the place empty.
    if (!config) return Log::Error("Weapon with id {} not found in config.", id);
    auto& weapon = _pool->Get<ArmoryWeapon>(config->armoryPrefab);
    weapon.Init(isUnlocked, *_handler);
    TransformExtensions::Attach(weapon.Node(), place);
    _weapons.push_back(&weapon);
}
