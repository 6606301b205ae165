/// A weapon as it hangs on the stand, locked or unlocked.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Required.h"
#include "player/interaction/InteractableObject.h"

// Declares the weapon on the stand and the interface that it reports to. Set-up takes two steps:
// the Init without arguments switches the object on, and the one with arguments gives it its state
// and handler. Dispose switches it off and drops the handler.
class ArmoryWeapon;
class MeshRenderer;
struct WeaponConfig;

class IArmoryWeaponHandler {
public:
    virtual ~IArmoryWeaponHandler() = default;
    // Called for locked and unlocked weapons alike, so the handler has to ask IsUnlocked.
    virtual void OnArmoryWeaponInteract(ArmoryWeapon& weapon) = 0;
};

class ArmoryWeapon final : public InteractableObject, public IPoolableObject {
public:
    // Must be set before use, as Config and Title dereference it unchecked.
    const WeaponConfig* weaponConfig = nullptr;
    /// The badge shown while it is locked.
    Required<SceneObject> adsObject{"adsObject"};
    Required<MeshRenderer> meshRenderer{"meshRenderer"};
    Material unlockedMaterial;
    Material lockedMaterial;

    const WeaponConfig& Config() const { return *weaponConfig; }
    bool IsUnlocked() const { return _isUnlocked; }

    // Can be called again on a hanging weapon to change its state. Only the handler's address is
    // kept.
    void Init(bool isUnlocked, IArmoryWeaponHandler& handler);

    void Init() override { Node().SetActive(true); }
    void Dispose() override;
    LocalizedString Title() const override;
    InteractionIcon GetInteractionIconForInteractor(PlayerObjectsInteractor&) override { return InteractionIcon::Take; }
    Commands GetCommandsForInteractor(PlayerObjectsInteractor& interactor) override;
    std::shared_ptr<IInteractionData> GetInteractionData() override;

private:
    // Null before the first full Init and after Dispose.
    IArmoryWeaponHandler* _handler = nullptr;
    bool _isUnlocked = false;
};
