/// A prisoner keeps a step behind a moving target.
#pragma once

#include "characters/states/PrisonerState.h"

class MovingState;

class FollowState final : public PrisonerState {
public:
    FollowState(Prisoner& prisoner, SceneObject& target, PrisonerAnimatorTrigger movingTrigger,
                PrisonerAnimatorTrigger idleTrigger);

    void OnEnter() override;
    void OnExit() override;

private:
    void Tick(float deltaTime) override;

    Ref<SceneObject> _target;
    PrisonerAnimatorTrigger _movingTrigger;
    PrisonerAnimatorTrigger _idleTrigger;
    // Held here as well as by the state machine, so that ticks can move the goal of the running
    // walk.
    std::shared_ptr<MovingState> _movingState;
    // Where the target stood at the last re-aim, not at the last tick, so slow drift adds up until
    // it passes the threshold.
    Vec3 _lastTargetPos{0};
};
