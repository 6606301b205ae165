/// The walk of the staff, whose ways are never blocked.
#pragma once

#include "characters/states/BasicState.h"
#include "platform/math/Math.h"

class NavAgent;

class StaffMovingState : public BasicState {
public:
    /// Completes at once if he is there already.
    void OnEnter() override;
    void OnExit() override;

protected:
    StaffMovingState(NavAgent& agent, Vec3 targetPosition, Callback<> onComplete)
        : _agent(agent), _targetPosition(targetPosition), _onComplete(std::move(onComplete)) {}

    virtual void PlayWalk() = 0;
    virtual void Arrive();

private:
    void Tick(float deltaTime) override;

    NavAgent& _agent;
    Vec3 _targetPosition;
    Callback<> _onComplete;
};
