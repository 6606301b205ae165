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
    /// Metres from where the owner sees, or from where he stands while that is unset, to the nearest point of the
    /// target's body.
    float maxDistance = 2;

    using PickableObject::Init;
    void Init(IFighter& owner) override { _owner = owner; }
    void TryHitTarget(AttackType attackType, IFighter* initSelectedFighter, IFighter* currentSelectedFighter,
                      IHitHandler* handler) override;
    void PlaySwing();
    /// The owner's eyes: the hands that hold the weapon set it.
    void SetReachOrigin(SceneObject* origin) { _reachOrigin = origin; }
    /// How far the blow has to carry to reach the target.
    float DistanceTo(const IFighter& target) const;
    /// Whether a blow now would land on the target, as `TryHitTarget` decides.
    bool WouldHit(const IFighter& target) const;

private:
    Ref<IFighter> _owner;
    Ref<SceneObject> _reachOrigin;
};
