/// A prisoner as a fighter: his health, his posture, and the door through which blows reach him.
#pragma once

#include "characters/combat/IFighter.h"
#include "foundation/patterns/Observator.h"
#include "platform/scene/Component.h"

class CapsuleCollider;
class Fist;
class Prisoner;
class PrisonerCombatController;

// The handlers have empty bodies, so an observer overrides just those it needs.
class IPrisonerCombatControllerObserver {
public:
    virtual ~IPrisonerCombatControllerObserver() = default;

    virtual void CombatControllerOnDamageTaken(PrisonerCombatController&, int /*damage*/, AttackType,
                                               IFighter& /*attacker*/) {}
    virtual void ResetEnemies() {}
};

class PrisonerCombatController final : public Component,
                                       public IFighter,
                                       public Observable<IPrisonerCombatControllerObserver> {
public:
    Required<::Prisoner> prisoner{"prisoner"};
    /// What fists and the player's aim find.
    Required<CapsuleCollider> collider{"collider"};
    // Copied into the current health on creation and used as the level restored after a knockout.
    int maxHealth = 100;
    // Pointers to fists held elsewhere. An attack goes through all of them and uses those that
    // support its type.
    std::vector<Fist*> weapon;

    ::Prisoner& Prisoner() const { return *prisoner; }
    int MaxHealth() const { return maxHealth; }
    const std::vector<Fist*>& Weapons() const { return weapon; }
    // Tells of a defeat in the current fight, not of low health: it stays true after he is
    // restored, until a combat starts or stops.
    bool IsDefeated() const { return _isDefeated; }
    /// Whether he can be hit.
    bool IsActive() const { return _isActive; }
    // Switches the collider together with the flag, so while inactive he cannot be found by it.
    void SetActive(bool active);

    SceneObject& Transform() const override;
    int CurrentHealth() const override { return _currentHealth; }
    ::BodyPosition BodyPosition() const override { return _bodyPosition; }
    void SetBodyPosition(::BodyPosition position) { _bodyPosition = position; }
    ::CounterAttackAbility CounterAttackAbility() const override { return _counterAttackAbility; }
    void SetCounterAttackAbility(::CounterAttackAbility ability) { _counterAttackAbility = ability; }

    /// Health does not change here, but in the combat that the hit starts or joins.
    void TakeHit(SceneObject& attackPoint, int damage, AttackType attackType, IFighter& attacker) override;
    // Being chosen as a target changes nothing for a prisoner. He reacts to the blow itself.
    void NotifyTargetedForAttack(IFighter&) override {}
    void ResetEnemies() override;

    // Takes the new total, not a change, and does not clamp it, so callers keep it between 0 and
    // maxHealth. Each call with zero or less raises OnDefeated again.
    void UpdateHealth(int health);
    void OnTargetLeave(IFighter& target) { OnTargetLeaveFormBattle(*this, target); }
    void OnCombatStart() { _isDefeated = false; }
    void OnCombatStop() { _isDefeated = false; }

protected:
    void WhenCreated() override { _currentHealth = maxHealth; }

private:
    // The starting value is replaced by maxHealth in WhenCreated.
    int _currentHealth = 100;
    bool _isDefeated = false;
    bool _isActive = true;
    ::BodyPosition _bodyPosition = ::BodyPosition::Standing;
    ::CounterAttackAbility _counterAttackAbility = ::CounterAttackAbility::Medium;
};
