/// Swaps the weapon in the player's hand for one from the stands, after an advertisement if it is locked.
#pragma once

#include "world/armory/ArmoryWeapon.h"

class ArmoryDataProvider;
class ArmoryStand;
class GUIGetRewardableController;
class GameObjectPool;

class ArmoryController final : public Component, public IArmoryWeaponHandler {
public:
    std::vector<ArmoryStand*> armoryStands;

    /// With the new weapon's id, then the old one's.
    Event<const std::string&, const std::string&> OnWeaponChanged;

    void Init(ArmoryDataProvider& armoryDataProvider, PlayerObjectsInteractor& playerObjectsInteractor,
              GameObjectPool& pool, GUIGetRewardableController& rewardableController);
    void UnlockAllWeapons();

    void OnArmoryWeaponInteract(ArmoryWeapon& weapon) override;

private:
    void OnRewardableCompleted(bool isSuccess);
    void ChangeWeapon(std::string newWeaponId);
    void SetPlayerWeapon();

    ArmoryDataProvider* _dataProvider = nullptr;
    PlayerObjectsInteractor* _interactor = nullptr;
    GameObjectPool* _pool = nullptr;
    GUIGetRewardableController* _rewardableController = nullptr;
    std::string _selectedWeaponId;
};
