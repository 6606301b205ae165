/// The rack on which the spare weapons hang.
#pragma once

#include "platform/scene/Component.h"

class ArmoryWeapon;
class GameObjectPool;
class IArmoryWeaponHandler;
struct ArmoryConfig;
struct ArmoryWeaponData;

class ArmoryStand final : public Component {
public:
    std::vector<SceneObject*> armoryContainers;

    /// Shows as many of the leading records as it has places.
    void Init(GameObjectPool& pool, const ArmoryConfig& config, IArmoryWeaponHandler& weaponHandler,
              const std::vector<ArmoryWeaponData>& armoryData);
    /// Hangs `newWeaponId`, unlocked, where `armoryWeaponId` hung.
    void ChangeWeapon(const std::string& armoryWeaponId, const std::string& newWeaponId);
    void SetAllWeaponUnlocked();

private:
    void Hang(const std::string& id, bool isUnlocked, SceneObject& place);

    GameObjectPool* _pool = nullptr;
    const ArmoryConfig* _config = nullptr;
    IArmoryWeaponHandler* _handler = nullptr;
    std::vector<ArmoryWeapon*> _weapons;
};
