/// A prisoner hops from foot to foot while he waits for the toilet.
#pragma once

#include "characters/states/PrisonerState.h"

class StandingPoint;

class ToiletIdleState final : public PrisonerState {
public:
    /// The point, if any, is freed on exit.
    ToiletIdleState(Prisoner& prisoner, StandingPoint* standingPoint);

    void OnEnter() override;
    void OnExit() override;

private:
    void PlayNext();

    Ref<StandingPoint> _standingPoint;
    int _idleAnimationCount = 0;
};
