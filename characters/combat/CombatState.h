/// How a prisoner fights. It ends when no target is left, or when he has been knocked out and has got up again.
#pragma once

#include "characters/combat/PrisonerCombatController.h"
#include "characters/states/PrisonerState.h"

class CombatState final : public PrisonerState, public IPrisonerCombatControllerObserver {
public:
    CombatState(Prisoner& prisoner, const Fighters& targets, Callback<> onCompleted, EntryHit entryData);

    void OnEnter() override;
    void OnExit() override;

    void CombatControllerOnDamageTaken(PrisonerCombatController& controller, int damage, AttackType attackType,
                                       IFighter& attacker) override;
    void ResetEnemies() override;

private:
    void AddTarget(IFighter& target);
    void OnTargetDefeated(IFighter& target);
    /// The player has got away: out of chase, or where no way leads to him.
    void LetGo(IFighter& player);
    void OnOutOfReach(IFighter* player);
    void ForgetTargets();
    IFighter* SelectTarget();
    void DecideNextAction();
    void ActAgainst(IFighter& target);
    void StartCooldown();
    void OnCooledDown();
    void OnAttacked();
    void OnImpactPlayed(IFighter* attacker);
    void KnockOut();
    bool IsAlive() const;

    template <class SubState>
    bool IsIn() const {
        return dynamic_cast<SubState*>(CurrentState().get()) != nullptr;
    }

    /// In the order in which they joined.
    Fighters _targets;
    EntryHit _entryData;
    Callback<> _onCompleted;
    bool _canAttack = false;
    bool _isDisposed = false;
};
