/*
 * Runs a prisoner's fight against a list of targets as a chain of sub-states. DecideNextAction is
 * the hub: it takes the nearest target, and ActAgainst turns distance and cooldown into cowering,
 * chasing, striking or waiting. Chasing, striking and waiting are given callbacks that lead back
 * to it. Damage cuts in through CombatControllerOnDamageTaken, which plays the impact or knocks
 * him out. When no target is left the completion callback runs, and _isDisposed keeps late
 * callbacks from acting after that.
 */
#include "characters/combat/CombatState.h"

#include "characters/body/EyesController.h"
#include "characters/combat/CombatSubStates.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/weapons/Fist.h"
#include "player/combat/PlayerCombatController.h"

namespace {

/// Beyond the attack distance by this much he closes in before he strikes.
constexpr float ReachMargin = 0.05f;

// False for null, since a dynamic_cast of a null pointer gives null.
bool IsPlayer(const IFighter* fighter) {
    return dynamic_cast<const PlayerCombatController*>(fighter) != nullptr;
}

} // namespace

CombatState::CombatState(Prisoner& prisoner, const Fighters& targets, Callback<> onCompleted, EntryHit entryData)
    : PrisonerState(prisoner, true, StateType::Fight), _entryData(entryData), _onCompleted(std::move(onCompleted)) {
    PrisonerCombatController& self = prisoner.CombatController();
    for (Fist* fist : self.Weapons()) fist->Init(self);
    // Targets are subscribed to and warned here, before OnEnter, so the list is ready when the
    // entry hit needs its first one.
    for (IFighter* target : targets) {
        if (!target) continue;
        AddTarget(*target);
        target->NotifyTargetedForAttack(self);
    }
}

void CombatState::OnEnter() {
    PrisonerInteractor& interactor = _prisoner->Interactor();
    PrisonerCombatController& self = _prisoner->CombatController();
    _prisoner->EyesController().SetEyesConcentrated(true);
    interactor.AddDisableReason(InteractionDataDisableReason::InCombat);
    interactor.SetCurrentBehavior(PrisonerBehavior::Combat);
    _prisoner->AnimatorController().SetFaceLayerActive(true);
    _prisoner->AnimatorController().SetFaceTrigger(PrisonerFaceTrigger::BareTeethStart);
    interactor.DropCurrentObject();

    self.AddObserver(this);
    self.OnCombatStart();
    StartCooldown();

    // No damage together with the Body type stands for no hit. A Slap with 0 damage still counts
    // as one and plays its impact.
    const bool wasHit = _entryData.damage != 0 || _entryData.attackType != AttackType::Body;
    if (wasHit && !_targets.empty()) {
        interactor.SetHealth(self.MaxHealth(), self.CurrentHealth());
        // The entry hit takes the same path as later ones, so it can knock him out at once.
        CombatControllerOnDamageTaken(self, _entryData.damage, _entryData.attackType, *_targets.front());
    } else {
        Play(PrisonerAnimatorTrigger::ToCombat, Then(&CombatState::DecideNextAction));
    }
}

void CombatState::OnExit() {
    // Set first, so that callbacks set off by the steps below find the state closed and decide
    // nothing.
    _isDisposed = true;
    PrisonerCombatController& self = _prisoner->CombatController();
    _prisoner->EyesController().SetEyesConcentrated(false);
    _prisoner->Interactor().SetCurrentBehavior(PrisonerBehavior::Regular);
    _prisoner->Interactor().RemoveDisableReason(InteractionDataDisableReason::InCombat);
    self.RemoveObserverIfPresent(this);

    // Stopped from outside: the player would otherwise keep him as an enemy.
    const Fighters remaining = _targets;
    // Forgetting empties the list, hence the copy above, and unsubscribes before the players are
    // told that he leaves.
    ForgetTargets();
    for (IFighter* target : remaining) {
        if (IsPlayer(target)) self.OnTargetLeave(*target);
    }

    self.OnCombatStop();
    _prisoner->AnimatorController().SetFaceLayerActive(false);
    StopAll();
}

void CombatState::CombatControllerOnDamageTaken(PrisonerCombatController& controller, int damage, AttackType attackType,
                                                IFighter& attacker) {
    if (_isDisposed) return;
    // With 10 health left, a blow of 10 knocks him out and one of 9 plays the impact.
    if (damage >= controller.CurrentHealth()) return KnockOut();

    if (!Contains(_targets, &attacker)) AddTarget(attacker);
    // The attacker is held by Ref, because he may be gone when the impact ends; OnImpactPlayed
    // checks for that.
    const Callback<> onDone(this, [this, attacker = Ref<IFighter>(attacker)] { OnImpactPlayed(attacker); });
    ChangeState(Make<TakeDamageState>(*_prisoner, damage, attackType, attacker, onDone));
}

// With the list empty, DecideNextAction ends the combat, even in the middle of an impact.
void CombatState::ResetEnemies() {
    ForgetTargets();
    DecideNextAction();
}

void CombatState::AddTarget(IFighter& target) {
    _targets.emplace_back(target);
    target.OnDefeated += Then(&CombatState::OnTargetDefeated);
}

void CombatState::OnTargetDefeated(IFighter& target) {
    target.OnDefeated -= Then(&CombatState::OnTargetDefeated);
    // While other targets remain, the current sub-state goes on undisturbed. A target no longer in
    // the list changes nothing, so a repeated report is harmless.
    if (RemoveFirst(_targets, &target) && _targets.empty()) DecideNextAction();
}

void CombatState::LetGo(IFighter& player) {
    _prisoner->CombatController().OnTargetLeave(player);
    OnTargetDefeated(player);
}

void CombatState::OnOutOfReach(IFighter* player) {
    // Held behind bars or a shut door he cannot get at the player who struck him, who would otherwise keep an enemy
    // for as long as he stays near.
    if (player && Contains(_targets, player)) LetGo(*player);
    DecideNextAction();
}

void CombatState::ForgetTargets() {
    // The list is emptied before the loop, so a call that comes back in meanwhile sees no targets.
    for (IFighter* target : std::exchange(_targets, {})) {
        if (target) target->OnDefeated -= Then(&CombatState::OnTargetDefeated);
    }
}

IFighter* CombatState::SelectTarget() {
    RemoveGone(_targets);
    IFighter* nearest = nullptr;
    float nearestDistance = INFINITY;
    // Walks a copy, because LetGo removes from the list itself. The copy is reversed and the
    // comparison strict, so of two targets at the same distance the one added last wins.
    for (IFighter* target : Fighters(_targets.rbegin(), _targets.rend())) {
        const float distance = DistanceBetween(*_prisoner, *target);
        // At a chase distance of 10, a player at exactly 10 is let go, while another prisoner
        // stays a target at any distance.
        if (IsPlayer(target) && distance >= _prisoner->Config().chaseDistance) {
            LetGo(*target);
        } else if (distance < nearestDistance) {
            nearest = target;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void CombatState::DecideNextAction() {
    if (_isDisposed || !IsAlive()) return;
    // A running impact is not cut short while targets remain; OnImpactPlayed decides again once it
    // is over.
    if (!_targets.empty() && IsIn<TakeDamageState>()) return;

    IFighter* target = SelectTarget();
    // Dropping the last target has ended the combat already.
    if (_isDisposed) return;
    if (target) return ActAgainst(*target);
    // Set before the callback, so that nothing it sets off can complete the combat twice.
    _isDisposed = true;
    _onCompleted();
}

void CombatState::ActAgainst(IFighter& target) {
    const PrisonerConfig& config = _prisoner->Config();
    const Callback<> decide = Then(&CombatState::DecideNextAction);
    if (_prisoner->CombatController().CounterAttackAbility() == CounterAttackAbility::None) {
        // The checks for the current state here and in the last branch keep a repeated decision
        // from restarting the same idle.
        if (!IsIn<BullingIdleState>()) ChangeState(Make<BullingIdleState>(*_prisoner));
    } else if (DistanceBetween(*_prisoner, target) > config.attackDistance + ReachMargin) {
        if (IsPlayer(&target)) {
            const Callback<> outOfReach(this, [this, player = Ref<IFighter>(target)] { OnOutOfReach(player); });
            ChangeState(Make<CombatMovingState>(*_prisoner, target, config.chaseDistance, decide, outOfReach));
        } else {
            // Another prisoner is chased at any distance, and waited for behind a shut door.
            ChangeState(Make<CombatMovingState>(*_prisoner, target, INFINITY, decide));
        }
    } else if (_canAttack) {
        ChangeState(Make<AttackState>(*_prisoner, target, Then(&CombatState::OnAttacked)));
    } else if (!IsIn<CombatIdleState>()) {
        ChangeState(Make<CombatIdleState>(*_prisoner, target, decide));
    }
}

// Also runs on entry, so he cannot strike before the first cooldown has passed.
void CombatState::StartCooldown() {
    _canAttack = false;
    StartCountdown(_prisoner->Config().attackCooldown, Then(&CombatState::OnCooledDown));
}

void CombatState::OnCooledDown() {
    _canAttack = true;
    DecideNextAction();
}

void CombatState::OnAttacked() {
    // Must come before the decision: with _canAttack still true he would strike again at once.
    StartCooldown();
    DecideNextAction();
}

void CombatState::OnImpactPlayed(IFighter* attacker) {
    if (attacker) {
        // Leaving the damage state, here or by Stop, is what lets the decision below pass its
        // check for a running impact.
        ChangeState(Make<CombatIdleState>(*_prisoner, *attacker, Then(&CombatState::DecideNextAction)));
    } else {
        Stop();
    }
    DecideNextAction();
}

void CombatState::KnockOut() {
    ForgetTargets();
    // Otherwise the cooldown could run out and call for a decision while he is going down.
    StopCountdown();
    PrisonerCombatController& self = _prisoner->CombatController();
    self.UpdateHealth(0);
    // Whoever heard of the defeat may have stopped the combat: he then never goes down.
    if (_isDisposed) return self.UpdateHealth(self.MaxHealth());
    _prisoner->Interactor().SetCurrentBehavior(PrisonerBehavior::Regular);
    // The defeated state gets the completion callback itself, since DecideNextAction does nothing
    // at zero health.
    ChangeState(Make<DefeatedState>(*_prisoner, _onCompleted));
}

bool CombatState::IsAlive() const {
    return _prisoner->CombatController().CurrentHealth() > 0;
}
