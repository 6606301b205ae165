/// The player's melee weapon. It hits whom he aims at, if that fighter is near enough.
#pragma once

#include "foundation/weapons/IWeapon.h"
#include "player/objects/PickableObject.h"

/// What a blow at a fighter would come to.
NAMED_ENUM(BlowOutcome, Spared, Misses, Lands);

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
    /// The one rule of a blow: the crosshair's mark asks it, and `TryHitTarget` acts on it. A fighter who is down,
    /// or a prisoner who cannot be hit now, is spared, and no sound is made.
    BlowOutcome OutcomeAt(const IFighter* target) const;
    /// Whether a blow now would land on the target.
    bool WouldHit(const IFighter& target) const { return OutcomeAt(&target) == BlowOutcome::Lands; }

private:
    Ref<IFighter> _owner;
    Ref<SceneObject> _reachOrigin;
};
