/*
 * Plays out single steps of a fight: a blow, a chase, a raised guard, a stagger and a knockout. A
 * state starts its animation or movement on entering and calls back when it is done, so its
 * creator picks what comes next. A target may turn null meanwhile, so ticks and the attack event
 * test it before use. The knockout has no target and runs a chain instead: fall, countdown,
 * rising, restored health.
 */
#include "characters/combat/CombatSubStates.h"

#include "characters/body/EyesController.h"
#include "characters/body/PrisonerEffects.h"
#include "characters/combat/PrisonerCombatController.h"
#include "characters/prisoner/Prisoner.h"
#include "characters/states/MovingState.h"
#include "foundation/config/prisoners/PrisonerConfig.h"
#include "foundation/weapons/Fist.h"
#include "platform/navigation/NavAgent.h"

namespace {

// The chase gets a new goal only once the target is farther than this from the last goal sent.
constexpr float RetargetDistance = 0.1f;
/// A target that steps back this little does not start the chase again.
constexpr float StepBackOffset = 0.1f;

} // namespace

float DistanceBetween(const Prisoner& prisoner, const IFighter& fighter) {
    return glm::distance(prisoner.Node().Position(), fighter.Transform().Position());
}

CombatMove::CombatMove(Prisoner& prisoner, IFighter& target, Callback<> onDone)
    : PrisonerState(prisoner), _target(target), _onDone(std::move(onDone)) {}

void CombatMove::OnExit() {
    // Cleared before stopping, so a move that is left can no longer report its end.
    _onDone = nullptr;
    StopAll();
}

void CombatMove::FaceTarget() {
    Face(_target->Transform().Position());
}

void AttackState::OnEnter() {
    const PrisonerAnimatorController& animator = _prisoner->AnimatorController();
    FaceTarget();
    // Chosen once from the target's posture as the blow starts, and kept for the hit even if he
    // sits down or stands up meanwhile.
    _attackType = animator.GetAttackType(_target->BodyPosition());
    Play(animator.GetAttackTrigger(_attackType), {this, &AttackState::Finish}, Then(&AttackState::OnAnimationEvent));
}

void AttackState::OnAnimationEvent(AnimationEvent event) {
    // The blow lands at this moment of the animation, not at its end. If the target is gone by
    // then, the swing plays on without a hit.
    if (event != AnimationEvent::Attack || !_target) return;
    for (Fist* fist : _prisoner->CombatController().Weapons()) {
        if (Contains(fist->AttacksType(), _attackType)) fist->TryHitTarget(_attackType, _target, _target, nullptr);
    }
}

void CombatMovingState::OnEnter() {
    _prisoner->Agent().SetEnabled(true);
    _prisoner->Agent().SetStopped(false);
    _lastTargetPosition = _target->Transform().Position();
    _movingState = _prisoner->CreateMovingState(_lastTargetPosition, {}, PrisonerAnimatorTrigger::CombatMoving,
                                                PrisonerAnimatorTrigger::CombatIdle);
    ChangeState(_movingState);
    StartTicking();
}

void CombatMovingState::OnExit() {
    // The base class clears only its own callback, so this one has to go here.
    _onOutOfReach = nullptr;
    CombatMove::OnExit();
}

void CombatMovingState::Tick(float) {
    // A lost target counts as infinitely far, which meets the maximum distance whatever its value.
    // Past this check the target is therefore known to exist.
    const float distance = _target ? DistanceBetween(*_prisoner, *_target) : INFINITY;
    if (distance <= _prisoner->Config().attackDistance || distance >= _maxDistance) {
        StopAll();
        return Finish();
    }
    if (_onOutOfReach && _movingState->HasNoWay()) {
        // Called through a copy, because the call may lead to OnExit, which clears the member.
        const Callback<> onOutOfReach = _onOutOfReach;
        StopAll();
        return onOutOfReach();
    }
    const Vec3 position = _target->Transform().Position();
    // Measured from the last goal sent, not from the last tick, so slow steps add up: at 0.04 per
    // tick in one direction, the third makes 0.12 and updates the path.
    if (glm::distance(position, _lastTargetPosition) <= RetargetDistance) return;
    _lastTargetPosition = position;
    _movingState->UpdateTargetPos(position);
}

void CombatIdleState::OnEnter() {
    Play(PrisonerAnimatorTrigger::CombatIdle);
    StartTicking();
}

void CombatIdleState::Tick(float) {
    if (!_target) return Finish();
    FaceTarget();
    // The margin keeps him from switching to and fro at the edge: with an attackDistance of 2 the
    // chase ends at 2, but the guard drops only beyond 2.1.
    if (DistanceBetween(*_prisoner, *_target) > _prisoner->Config().attackDistance + StepBackOffset) Finish();
}

void TakeDamageState::OnEnter() {
    PrisonerCombatController& self = _prisoner->CombatController();
    const PrisonerAnimatorController& animator = _prisoner->AnimatorController();
    const bool isStanding = self.BodyPosition() == BodyPosition::Standing;
    if (isStanding) FaceTarget();
    // Health never goes below zero: 10 health and 25 damage give 0. Reaching zero announces the
    // defeat here, before the impact animation starts.
    self.UpdateHealth(std::max(0, self.CurrentHealth() - _damage));
    Play(isStanding ? animator.GetImpactTrigger(_attackType) : animator.GetLegImpactTrigger(),
         {this, &TakeDamageState::Finish});
}

void DefeatedState::OnEnter() {
    _isDown = true;
    _prisoner->Agent().SetEnabled(false);
    _prisoner->AnimatorController().SetPrisonerDefeated(true);
    _prisoner->AnimatorController().SetFaceTrigger(PrisonerFaceTrigger::Open);
    Play(PrisonerAnimatorTrigger::CombatDefeat, Then(&DefeatedState::OnFallen));
}

void DefeatedState::OnExit() {
    StopAll();
    // Restore lowers the flag before OnGotUp reports, so a normal exit does not restore him twice.
    // Only an early one does the work here.
    if (!_isDown) return;
    ComeRound();
    Restore();
}

void DefeatedState::OnFallen() {
    if (!_isDown) return;
    StartCountdown(_prisoner->Config().restoreAfterDefeatTime, Then(&DefeatedState::GetUp));
    _prisoner->Effects().PlayKnockedEffect();
    _prisoner->EyesController().SetEyesClosed(true);
}

void DefeatedState::GetUp() {
    ComeRound();
    Play(PrisonerAnimatorTrigger::CombatRestore, Then(&DefeatedState::OnGotUp));
}

void DefeatedState::OnGotUp() {
    if (!_isDown) return;
    Restore();
    _onDone();
}

void DefeatedState::ComeRound() {
    _prisoner->Effects().StopKnockedEffect();
    _prisoner->EyesController().SetEyesClosed(false);
}

void DefeatedState::Restore() {
    _isDown = false;
    _prisoner->Agent().SetEnabled(true);
    _prisoner->AnimatorController().SetPrisonerDefeated(false);
    // Full health does not clear the controller's defeated flag, which OnCombatStart and
    // OnCombatStop reset.
    _prisoner->CombatController().UpdateHealth(_prisoner->CombatController().MaxHealth());
}
