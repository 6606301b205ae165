/*
 * Alternates between walking, which Tick drives, and standing idle while RetryPath looks for a
 * path at intervals. TryStartWalking enters the first mode, GoIdle with StartRetrying the second,
 * and _isMoving tells them apart. While he is stuck, WaitAtDoor registers him with a closed door
 * in his way. The end of a walk calls back, unless he is a follower.
 */
#include "characters/states/MovingState.h"

#include "characters/prisoner/Prisoner.h"
#include "characters/states/IdleState.h"
#include "characters/states/Walking.h"
#include "platform/navigation/NavAgent.h"
#include "world/doors/Door.h"
#include "world/doors/DoorInTheWay.h"

namespace {

constexpr float RefreshPathTime = 0.25f;
constexpr float MinTurningSpeed = 1e-5f;
/// Looking for the door in the way costs many paths, so a walker with none looks again only after this many tries.
constexpr int TriesBetweenDoorSearches = 8;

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
    StopWaitingAtDoor();
    if (_prisoner) Walking::Halt(_prisoner->Agent());
    StopAll();
}

void MovingState::UpdateTargetPos(Vec3 position) {
    // Stored even after exit, since the next OnEnter starts from this point.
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
    // A path can break during the walk, for instance when a door shuts. He then stands and goes
    // back to retrying instead of pressing on.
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
    // Nothing has been changed yet at this point, so a failed try leaves the idling, the retries
    // and the door as they were.
    if (!path.IsComplete()) return false;

    _retries.Stop();
    StopWaitingAtDoor();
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
    // Zero makes the WaitAtDoor call below search at once instead of waiting for its turn.
    _triesSinceDoorSearch = 0;
    WaitAtDoor();
    _retries = RetryPath();
}

Routine MovingState::RetryPath() {
    do {
        co_await Seconds(RefreshPathTime);
        if (_prisoner) WaitAtDoor();
    } while (_prisoner && _prisoner->Agent().IsActiveAndEnabled() && !TryStartWalking());
}

void MovingState::WaitAtDoor() {
    // A door that is still shut is reported to again on each try, without a new search and without
    // advancing the counter.
    if (_doorWaitedAt && !_doorWaitedAt->IsOpen()) return _doorWaitedAt->AddWaiter(*this);
    // The count is tested before it grows, so tries 0, 8 and 16 search. At 0.25 seconds a try,
    // that is a search every 2 seconds.
    if (_triesSinceDoorSearch++ % TriesBetweenDoorSearches != 0) return;
    StopWaitingAtDoor();
    _doorWaitedAt = DoorInTheWay::Find(_prisoner->Node().Position(), _targetPos);
    if (_doorWaitedAt) _doorWaitedAt->AddWaiter(*this);
}

void MovingState::StopWaitingAtDoor() {
    // The field is emptied before the door is told, so a second call finds null and does nothing.
    if (Door* door = std::exchange(_doorWaitedAt, nullptr)) door->RemoveWaiter(*this);
}
