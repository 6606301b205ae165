/*
 * Shows a hanging weapon as locked or unlocked, and turns its use into a call to the handler. The
 * flag from Init picks the badge, the material, the command's label and the kind of interaction
 * data. What using it leads to is left to the handler.
 */
#include "world/armory/ArmoryWeapon.h"

#include "foundation/config/production/ArmoryConfig.h"
#include "foundation/interaction/InteractionData.h"
#include "platform/core/Make.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/interaction/PlayerObjectsInteractor.h"

void ArmoryWeapon::Init(bool isUnlocked, IArmoryWeaponHandler& handler) {
    _isUnlocked = isUnlocked;
    _handler = &handler;
    adsObject->SetActive(!isUnlocked);
    meshRenderer->SetMaterial(isUnlocked ? unlockedMaterial : lockedMaterial);
}

void ArmoryWeapon::Dispose() {
    // A command made earlier may still be run; it tests the handler at that moment and then does
    // nothing.
    _handler = nullptr;
    adsObject->SetActive(false);
    Node().SetActive(false);
}

LocalizedString ArmoryWeapon::Title() const {
    return weaponConfig->title;
}

Commands ArmoryWeapon::GetCommandsForInteractor(PlayerObjectsInteractor& interactor) {
    // There is no command while the interactor has a picked object.
    if (interactor.PickedObject()) return {};
    const auto take = [this] {
        if (_handler) _handler->OnArmoryWeaponInteract(*this);
    };
    const LocalizedString& label = _isUnlocked ? weaponConfig->pickUpCommandLabel : weaponConfig->unlockCommandLabel;
    return {MakeCommand(label, CommandType::ChangeWeapon, {this, take})};
}

std::shared_ptr<IInteractionData> ArmoryWeapon::GetInteractionData() {
    if (_isUnlocked) return Make<InteractionData>(Title());
    return Make<RewardableItemInteractionData>(Title());
}
