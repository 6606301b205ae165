/*
 * Judges a blow by the state of the target and his distance, then plays the matching sound and
 * deals the damage. `TryHitTarget` acts on `OutcomeAt`, which in turn measures with `DistanceTo`.
 */
#include "foundation/weapons/Weapon.h"

#include "characters/combat/PrisonerCombatController.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/physics/Collider.h"

void Weapon::PlaySwing() {
    missAudioSource->Play();
}

void Weapon::TryHitTarget(AttackType attackType, IFighter* initSelectedFighter, IFighter* currentSelectedFighter,
                          IHitHandler* handler) {
    // The fighter aimed at now comes first; the one from the start of the swing counts only when
    // there is none now.
    IFighter* target = currentSelectedFighter ? currentSelectedFighter : initSelectedFighter;
    switch (OutcomeAt(target)) {
        case BlowOutcome::Spared: return;
        case BlowOutcome::Misses: return missAudioSource->Play();
        case BlowOutcome::Lands: break;
    }
    // From here the target is not null, since `OutcomeAt` spares a null one.
    hitAudioSource->Play();
    if (handler) handler->WeaponHitTarget(*this, *target);
    target->TakeHit(*attackPoint, damage, attackType, *_owner);
}

BlowOutcome Weapon::OutcomeAt(const IFighter* target) const {
    if (!target || target->CurrentHealth() <= 0) return BlowOutcome::Spared;
    const auto* prisoner = dynamic_cast<const PrisonerCombatController*>(target);
    if (prisoner && !prisoner->IsActive()) return BlowOutcome::Spared;
    // A target at exactly `maxDistance` is still hit.
    return DistanceTo(*target) > maxDistance ? BlowOutcome::Misses : BlowOutcome::Lands;
}

float Weapon::DistanceTo(const IFighter& target) const {
    // A person is aimed at by his body from where one sees him: measuring from foot to foot would leave somebody
    // under the crosshair out of reach at arm's length.
    const Vec3 from = _reachOrigin ? _reachOrigin->Position() : _owner->Transform().Position();
    // The starting value also serves a target with no enabled collider. With eyes at 1.7 m and
    // feet 1.5 m ahead it is about 2.27, beyond a reach of 2, yet a body box whose face is 1.2 m
    // ahead at eye height brings it down to 1.2.
    float nearest = glm::distance(from, target.Transform().Position());
    for (const Collider* body : target.Transform().FindAll<Collider>()) {
        if (body->IsActiveAndEnabled())
            nearest = std::min(nearest, glm::distance(from, body->WorldBounds().ClosestPoint(from)));
    }
    return nearest;
}
