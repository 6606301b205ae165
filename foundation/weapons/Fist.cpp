/*
 * Strikes the fighter chosen when the swing began, provided that one of his colliders still
 * overlaps a sphere around the fist, with damage that depends on whether he is a prisoner.
 */
#include "foundation/weapons/Fist.h"

#include "characters/combat/PrisonerCombatController.h"
#include "platform/physics/Physics.h"

void Fist::WhenCreated() {
    // Until this runs both current damages are 0.
    SetDamageType(FistDamageType::Regular);
}

void Fist::SetDamageType(FistDamageType damageType) {
    const auto set = [this](int toPrisoner, int toPlayer) {
        // The values are copied, so a later change to the public damage fields counts only after
        // the next `SetDamageType`.
        _currentDamageToPrisoner = toPrisoner;
        _currentDamageToPlayer = toPlayer;
    };
    switch (damageType) {
        case FistDamageType::Regular: return set(damageToPrisoner, damageToPlayer);
        case FistDamageType::Low: return set(lowDamageToPrisoner, lowDamageToPlayer);
        case FistDamageType::Zero: return set(0, 0);
    }
}

void Fist::TryHitTarget(AttackType attackType, IFighter* initSelectedFighter, IFighter*, IHitHandler* handler) {
    IFighter* target = initSelectedFighter;
    if (!target || target == _owner) return;
    const auto isTarget = [target](const Collider* collider) { return collider->Node().Find<IFighter>() == target; };
    // Out of reach, neither the handler nor the target hears of the blow. With `Zero` damage, a
    // blow within reach still reports to both.
    if (std::ranges::none_of(Physics::OverlapSphere(Node().Position(), sphereRadius), isTarget)) return;

    const bool isPrisoner = dynamic_cast<PrisonerCombatController*>(target) != nullptr;
    if (handler) handler->WeaponHitTarget(*this, *target);
    target->TakeHit(*attackPoint, isPrisoner ? _currentDamageToPrisoner : _currentDamageToPlayer, attackType, *_owner);
}
