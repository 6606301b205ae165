#include "foundation/weapons/Weapon.h"

#include "characters/combat/PrisonerCombatController.h"
#include "foundation/sound/SFXAudioSource.h"

void Weapon::PlaySwing() {
    missAudioSource->Play();
}

void Weapon::TryHitTarget(AttackType attackType, IFighter* initSelectedFighter, IFighter* currentSelectedFighter,
                          IHitHandler* handler) {
    IFighter* target = currentSelectedFighter ? currentSelectedFighter : initSelectedFighter;
    if (!target || target->CurrentHealth() <= 0) return;
    const auto* prisoner = dynamic_cast<PrisonerCombatController*>(target);
    if (prisoner && !prisoner->IsActive()) return;
    if (glm::distance(target->Transform().Position(), _owner->Transform().Position()) > maxDistance) {
        return missAudioSource->Play();
    }
    hitAudioSource->Play();
    if (handler) handler->WeaponHitTarget(*this, *target);
    target->TakeHit(*attackPoint, damage, attackType, *_owner);
}
