/// A prisoner walks to a point. While there is no complete path he idles and keeps looking for one, and a closed door
/// that stands in his way shows that he waits behind it.
#pragma once

#include "characters/states/PrisonerState.h"
#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"

class Door;

class MovingState final : public PrisonerState {
public:
    /// An `idleTrigger` of `Idle0` means the default pair. A follower is not called back on arrival.
    MovingState(Prisoner& prisoner, Vec3 targetPosition, Callback<> onMoveDone,
                PrisonerAnimatorTrigger movingTrigger = PrisonerAnimatorTrigger::Moving,
                PrisonerAnimatorTrigger idleTrigger = PrisonerAnimatorTrigger::Idle0, bool isFollowing = false);

    void OnEnter() override;
    void OnExit() override;
    Vec3 TargetPos() const { return _targetPos; }
    void UpdateTargetPos(Vec3 position);
    /// No way leads to the target now: a wall or a shut door is between, and he waits for one to open.
    bool HasNoWay() const { return !_isExit && !_isMoving && _retries.IsRunning(); }

private:
    void Tick(float deltaTime) override;
    bool TryStartWalking();
    void GoIdle();
    void StartRetrying();
    Routine RetryPath();
    void WaitAtDoor();
    void StopWaitingAtDoor();
    Vec3 _targetPos;
    Callback<> _onMoveDone;
    PrisonerAnimatorTrigger _movingTrigger;
    State _idleState;
    Routine _retries;
    bool _isFollowing;
    bool _isMoving = false;
    bool _isExit = false;
    Ref<Door> _doorWaitedAt;
    int _triesSinceDoorSearch = 0;
};
