#include "foundation/weapons/Weapon.h"

#include "characters/combat/PrisonerCombatController.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/physics/Collider.h"

void Weapon::PlaySwing() {
    missAudioSource->Play();
}

void Weapon::TryHitTarget(AttackType attackType, IFighter* initSelectedFighter, IFighter* currentSelectedFighter,
                          IHitHandler* handler) {
    IFighter* target = currentSelectedFighter ? currentSelectedFighter : initSelectedFighter;
    if (!target || target->CurrentHealth() <= 0) return;
    const auto* prisoner = dynamic_cast<PrisonerCombatController*>(target);
    if (prisoner && !prisoner->IsActive()) return;
    if (DistanceTo(*target) > maxDistance) {
        return missAudioSource->Play();
    }
    hitAudioSource->Play();
    if (handler) handler->WeaponHitTarget(*this, *target);
    target->TakeHit(*attackPoint, damage, attackType, *_owner);
}

bool Weapon::WouldHit(const IFighter& target) const {
    const auto* prisoner = dynamic_cast<const PrisonerCombatController*>(&target);
    return target.CurrentHealth() > 0 && (!prisoner || prisoner->IsActive()) && DistanceTo(target) <= maxDistance;
}

float Weapon::DistanceTo(const IFighter& target) const {
    // A person is aimed at by his body from where one sees him: measuring from foot to foot would leave somebody
    // under the crosshair out of reach at arm's length.
    const Vec3 from = _reachOrigin ? _reachOrigin->Position() : _owner->Transform().Position();
    float nearest = glm::distance(from, target.Transform().Position());
    for (const Collider* body : target.Transform().FindAll<Collider>()) {
        if (body->IsActiveAndEnabled())
            nearest = std::min(nearest, glm::distance(from, body->WorldBounds().ClosestPoint(from)));
    }
    return nearest;
}
