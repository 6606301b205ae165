/*
 * Receives blows for a prisoner and passes them on to whoever runs his fight. TakeHit tells the
 * observers and, if no combat is running, starts one with the blow as its entry. The damage comes
 * back later through UpdateHealth, which refreshes the shown health and announces a defeat.
 */
#include "characters/combat/PrisonerCombatController.h"

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/body/PrisonerEffects.h"
#include "characters/combat/CombatState.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "platform/physics/Collider.h"

void PrisonerCombatController::SetActive(bool active) {
    collider->SetEnabled(active);
    _isActive = active;
}

SceneObject& PrisonerCombatController::Transform() const {
    return prisoner->Node();
}

void PrisonerCombatController::TakeHit(SceneObject& attackPoint, int damage, AttackType attackType,
                                       IFighter& attacker) {
    prisoner->Effects().PlayHitEffect(attackPoint.Position());
    // A prisoner already at zero still shows the hit effect, but the blow neither counts nor
    // starts a fight.
    if (_currentHealth <= 0) return;

    _observator.Notify(&IPrisonerCombatControllerObserver::CombatControllerOnDamageTaken, *this, damage, attackType,
                       attacker);
    PrisonerBehaviorController& behavior = prisoner->BehaviorController();
    // Checked after notifying, so a fight started here gets this blow only as its entry hit.
    if (!dynamic_cast<CombatState*>(behavior.GetCurrentState()))
        behavior.StartCombatBehavior({attacker}, {damage, attackType});
}

void PrisonerCombatController::ResetEnemies() {
    _observator.Notify(&IPrisonerCombatControllerObserver::ResetEnemies);
}

void PrisonerCombatController::UpdateHealth(int health) {
    _currentHealth = health;
    prisoner->Interactor().SetHealth(maxHealth, health);
    if (health > 0) return;
    _isDefeated = true;
    OnDefeated(*this);
}
