/// A prisoner's fist or foot. It hits the chosen target if that is within its reach at the moment of the blow.
#pragma once

#include <vector>

#include "foundation/weapons/IWeapon.h"
#include "platform/scene/Component.h"

NAMED_ENUM(FistDamageType, Regular, Low, Zero);

class Fist final : public Component, public IWeapon {
public:
    Required<SceneObject> attackPoint{"attackPoint"};
    float sphereRadius = 0.8f;
    int damageToPrisoner = 5;
    int damageToPlayer = 35;
    int lowDamageToPrisoner = 1;
    int lowDamageToPlayer = 1;
    /// The attacks that this fist delivers.
    std::vector<AttackType> attacksType;

    const std::vector<AttackType>& AttacksType() const { return attacksType; }
    void SetDamageType(FistDamageType damageType);

    void Init(IFighter& owner) override { _owner = owner; }
    void TryHitTarget(AttackType attackType, IFighter* initSelectedFighter, IFighter* currentSelectedFighter,
                      IHitHandler* handler) override;

private:
    void WhenCreated() override;

    Ref<IFighter> _owner;
    int _currentDamageToPrisoner = 0;
    int _currentDamageToPlayer = 0;
};
