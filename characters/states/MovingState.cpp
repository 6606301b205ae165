#include "characters/states/MovingState.h"

#include "characters/prisoner/Prisoner.h"
#include "characters/states/IdleState.h"
#include "characters/states/Walking.h"
#include "platform/navigation/NavAgent.h"

namespace {

constexpr float RefreshPathTime = 0.25f;
constexpr float MinTurningSpeed = 1e-5f;

} // namespace

MovingState::MovingState(Prisoner& prisoner, Vec3 targetPosition, Callback<> onMoveDone,
                         PrisonerAnimatorTrigger movingTrigger, PrisonerAnimatorTrigger idleTrigger, bool isFollowing)
    : PrisonerState(prisoner),
      _targetPos(targetPosition),
      _onMoveDone(std::move(onMoveDone)),
      _movingTrigger(movingTrigger),
      _isFollowing(isFollowing) {
    std::vector<PrisonerAnimatorTrigger> idleTriggers;
    if (idleTrigger != PrisonerAnimatorTrigger::Idle0) idleTriggers.push_back(idleTrigger);
    _idleState = Make<IdleState>(prisoner, false, StateType::InCell, std::move(idleTriggers));
}

void MovingState::OnEnter() {
    _isExit = false;
    ChangeState(_idleState);
    _prisoner->Agent().SetEnabled(true);
    if (Walking::IsAt(_prisoner->Agent(), _targetPos)) {
        GoIdle();
        return _onMoveDone();
    }
    if (!TryStartWalking()) StartRetrying();
}

void MovingState::OnExit() {
    _isExit = true;
    _isMoving = false;
    _retries.Stop();
    if (_prisoner) Walking::Halt(_prisoner->Agent());
    StopAll();
}

void MovingState::UpdateTargetPos(Vec3 position) {
    _targetPos = position;
    if (_isExit) return;
    if (_isMoving) {
        _prisoner->Agent().SetDestination(position);
    } else if (!TryStartWalking() && !_retries.IsRunning()) {
        StartRetrying();
    }
}

void MovingState::Tick(float) {
    NavAgent& agent = _prisoner->Agent();
    if (agent.PathStatus() != NavPathStatus::Complete) {
        GoIdle();
        return StartRetrying();
    }
    Walking::FaceVelocity(agent, MinTurningSpeed);
    if (!Walking::HasArrived(agent)) return;
    GoIdle();
    if (!_isFollowing) _onMoveDone();
}

bool MovingState::TryStartWalking() {
    NavAgent& agent = _prisoner->Agent();
    const NavPath path = agent.CalculatePath(_targetPos);
    if (!path.IsComplete()) return false;

    _retries.Stop();
    Stop();
    agent.SetStopped(false);
    agent.SetPath(path);
    Play(_movingTrigger);
    _isMoving = true;
    StartTicking();
    return true;
}

void MovingState::GoIdle() {
    Walking::Halt(_prisoner->Agent());
    _isMoving = false;
    StopTicking();
    ChangeState(_idleState);
}

void MovingState::StartRetrying() {
    _retries.Stop();
    _retries = RetryPath();
}

Routine MovingState::RetryPath() {
    do {
        co_await Seconds(RefreshPathTime);
    } while (_prisoner && _prisoner->Agent().IsActiveAndEnabled() && !TryStartWalking());
}
