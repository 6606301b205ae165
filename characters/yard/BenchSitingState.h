/// A prisoner sits down on the seat that he stands at, stays for a time and stands up again.
#pragma once

#include "characters/states/PrisonerState.h"

class BenchSitingState final : public PrisonerState {
public:
    BenchSitingState(Prisoner& prisoner, SceneObject& bench, float sitTime, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;

private:
    void OnSeated();
    void StandUp();
    void OnStoodUp() { _onCompleted(); }

    Ref<SceneObject> _bench;
    float _sitTime;
    Callback<> _onCompleted;
};
