/*
 * Exchanges the weapon in the player's hand with one on the stands. An unlocked weapon is swapped
 * at once, while a locked one goes through an offer first and its id waits in _selectedWeaponId.
 * Both ways end in ChangeWeapon, which updates the data, the stands and the hand in that order.
 * Init has to run first, because it stores the pointers that the other methods use unchecked.
 */
#include "world/armory/ArmoryController.h"

#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/data/ArmoryDataProvider.h"
#include "foundation/weapons/Weapon.h"
#include "platform/core/Log.h"
#include "player/hands/HandController.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "ui/offers/GUIGetRewardableController.h"
#include "world/armory/ArmoryStand.h"

void ArmoryController::Init(ArmoryDataProvider& armoryDataProvider, PlayerObjectsInteractor& playerObjectsInteractor,
                            GameObjectPool& pool, GUIGetRewardableController& rewardableController) {
    _dataProvider = &armoryDataProvider;
    _interactor = &playerObjectsInteractor;
    _pool = &pool;
    _rewardableController = &rewardableController;
    for (ArmoryStand* stand : armoryStands)
        stand->Init(pool, *_dataProvider->armoryConfig, *this, _dataProvider->GetArmoryData());
    SetPlayerWeapon();
}

void ArmoryController::UnlockAllWeapons() {
    _dataProvider->SetAllWeaponsUnlocked();
    // The weapons on the stands keep their own unlocked flag, so changing the data alone would not
    // show.
    for (ArmoryStand* stand : armoryStands) stand->SetAllWeaponUnlocked();
}

void ArmoryController::OnArmoryWeaponInteract(ArmoryWeapon& weapon) {
    if (weapon.IsUnlocked()) return ChangeWeapon(weapon.Config().id);
    // Only the id is kept for the answer, so nothing here relies on the weapon object still
    // hanging there.
    _selectedWeaponId = weapon.Config().id;
    _rewardableController->ShowWeaponOffer(weapon.Config(), {this, &ArmoryController::OnRewardableCompleted});
}

void ArmoryController::OnRewardableCompleted(bool isSuccess) {
    // Without success the weapon stays locked and the hand keeps what it holds.
    if (!isSuccess) return;
    _dataProvider->SetWeaponUnlocked(_selectedWeaponId);
    ChangeWeapon(_selectedWeaponId);
}

void ArmoryController::ChangeWeapon(std::string newWeaponId) {
    // Has to be read before the provider changes, or the old id would be lost to the stands and
    // the listeners.
    const std::string oldWeaponId = _dataProvider->CurrentWeaponId();
    _dataProvider->ChangeWeapon(oldWeaponId, newWeaponId);
    for (ArmoryStand* stand : armoryStands) stand->ChangeWeapon(newWeaponId, oldWeaponId);
    if (Weapon* held = _interactor->handController->RemoveWeapon()) _pool->Pool(held->Node());
    SetPlayerWeapon();
    _interactor->ArmWeapon();
    // Comes last, so that listeners find the data, the stands and the hand already changed.
    OnWeaponChanged(newWeaponId, oldWeaponId);
}

// Takes the id from the data, so ChangeWeapon must update the provider first. An id that the
// config lacks is logged and puts nothing in the hand.
void ArmoryController::SetPlayerWeapon() {
    const std::string id = _dataProvider->CurrentWeaponId();
    const WeaponConfig* config = _dataProvider->armoryConfig->FindWeapon(id);
    if (!config) return Log::Error("Weapon with id {} not found in config.", id);
    _interactor->handController->SetWeapon(_pool->Get<Weapon>(config->handPrefab), config->rotation, config->position);
}
