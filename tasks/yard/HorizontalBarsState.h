/// A prisoner does pull-ups on a single bar or on the parallel bars.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/yard/YardActivityState.h"

class HorizontalBarCourt;
class SceneObject;

class HorizontalBarsState final : public YardActivityState {
public:
    HorizontalBarsState(Prisoner& prisoner, HorizontalBarCourt* court, Callback<> onCompleted);

private:
    bool TryStart() override;
    void TidyUp() override;
    void OnArrived();

    HorizontalBarCourt* _court;
    SceneObject* _bar = nullptr;
};
