/// A prisoner stands still and plays idle clips until something else is played.
#pragma once

#include <vector>

#include "characters/states/PrisonerState.h"

class IdleState : public PrisonerState {
public:
    /// No triggers means `Idle0` and `Idle1`.
    IdleState(Prisoner& prisoner, bool isBusy, StateType location,
              std::vector<PrisonerAnimatorTrigger> idleTriggers = {});

    void OnEnter() override;

private:
    std::vector<PrisonerAnimatorTrigger> _idleTriggers;
};

/// Idles for a time, then calls back once.
class WaitingState final : public IdleState {
public:
    WaitingState(Prisoner& prisoner, float waitTime, Callback<> action);

    void OnEnter() override;

private:
    float _waitTime;
    Callback<> _action;
};
