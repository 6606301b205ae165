/// The player's melee weapon. It hits whom he aims at, if that fighter is near enough.
#pragma once

#include "foundation/weapons/IWeapon.h"
#include "player/objects/PickableObject.h"

class Weapon final : public PickableObject, public IWeapon {
public:
    Required<SceneObject> attackPoint{"attackPoint"};
    Required<SFXAudioSource> hitAudioSource{"hitAudioSource"};
    Required<SFXAudioSource> missAudioSource{"missAudioSource"};
    int damage = 25;
    float maxDistance = 2;

    using PickableObject::Init;
    void Init(IFighter& owner) override { _owner = owner; }
    void TryHitTarget(AttackType attackType, IFighter* initSelectedFighter, IFighter* currentSelectedFighter,
                      IHitHandler* handler) override;
    void PlaySwing();

private:
    Ref<IFighter> _owner;
};
