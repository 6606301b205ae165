/// What a fighter strikes with. Damage reaches a fighter only through a weapon.
#pragma once

#include "characters/combat/IFighter.h"

class IWeapon;

class IHitHandler {
public:
    virtual ~IHitHandler() = default;

    /// Just before the target takes the hit.
    virtual void WeaponHitTarget(IWeapon& weapon, IFighter& target) = 0;
};

class IWeapon {
public:
    virtual ~IWeapon() = default;

    virtual void Init(IFighter& owner) = 0;
    /// At the moment of the blow, with the fighters aimed at when the swing began and now.
    virtual void TryHitTarget(AttackType attackType, IFighter* initSelectedFighter, IFighter* currentSelectedFighter,
                              IHitHandler* handler) = 0;
};
