/*
 * Keeps a nested MovingState aimed at a point one unit short of the target, on the side where the
 * prisoner stands. Entry starts the walk and the ticking. A tick then compares the target with its
 * last recorded position and re-aims after a move of more than 0.1.
 */
#include "characters/states/FollowState.h"

#include "characters/prisoner/Prisoner.h"
#include "characters/states/MovingState.h"
#include "platform/navigation/NavAgent.h"

namespace {

constexpr float Offset = 1;
constexpr float RetargetDistance = 0.1f;

} // namespace

FollowState::FollowState(Prisoner& prisoner, SceneObject& target, PrisonerAnimatorTrigger movingTrigger,
                         PrisonerAnimatorTrigger idleTrigger)
    : PrisonerState(prisoner, false), _target(target), _movingTrigger(movingTrigger), _idleTrigger(idleTrigger) {}

void FollowState::OnEnter() {
    _prisoner->Agent().avoidancePriority = 0;
    _prisoner->Agent().SetEnabled(true);
    _prisoner->SetColliderAsTrigger(true);
    _movingState = Make<MovingState>(*_prisoner, _target->Position(), nullptr, _movingTrigger, _idleTrigger, true);
    ChangeState(_movingState);
    StartTicking();
}

void FollowState::OnExit() {
    _prisoner->SetColliderAsTrigger(false);
    StopAll();
}

void FollowState::Tick(float) {
    if (!_target || glm::distance(_target->Position(), _lastTargetPos) <= RetargetDistance) return;
    _lastTargetPos = _target->Position();
    // With the target at x = 5 and the prisoner at x = 9, he is sent to x = 6.
    _movingState->UpdateTargetPos(_lastTargetPos +
                                  Offset * Math::Normalized(_prisoner->Node().Position() - _lastTargetPos));
}
