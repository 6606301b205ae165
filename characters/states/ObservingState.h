/// A prisoner stands and keeps looking at somebody.
#pragma once

#include "characters/states/PrisonerState.h"

class ObservingState final : public PrisonerState {
public:
    ObservingState(Prisoner& prisoner, SceneObject& target);

    // Changes what IsBusy reports and nothing else, so neither the idle clip nor the watching
    // restarts when it is called during the state.
    void SetIsBusy(bool isBusy) { _isBusy = isBusy; }
    void SetLocation(StateType location) { _location = location; }
    void OnEnter() override;

private:
    void Tick(float deltaTime) override;

    Ref<SceneObject> _target;
};
