/// Which weapon the player holds and which others are unlocked, kept in "ArmoryData.json".
#pragma once

#include "foundation/data/records/ArmoryData.h"
#include "platform/scene/Component.h"

struct ArmoryConfig;

class ArmoryDataProvider final : public Component {
public:
    const ArmoryConfig* armoryConfig = nullptr;

    /// Creates the file, or brings it into line with the configured weapons. Throws for a damaged one.
    void Init();

    /// Without the current weapon.
    std::vector<ArmoryWeaponData> GetArmoryData() const { return _armoryData.weapons; }
    std::string CurrentWeaponId() const { return _armoryData.currentWeaponId; }

    void SetWeaponUnlocked(const std::string& weaponId);
    void SetAllWeaponsUnlocked();
    /// The old weapon takes the new one's place in the list.
    void ChangeWeapon(std::string oldWeaponId, std::string newWeaponId);
    void SaveData();

private:
    void Repair();
    ArmoryWeaponData* FindListed(const std::string& weaponId);

    ArmoryData _armoryData;
};
