/// A prisoner plays a tune on a bench.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/yard/BenchActivityState.h"

class Guitar;

class PlayGuitarState final : public BenchActivityState {
public:
    PlayGuitarState(Prisoner& prisoner, Callback<> onCompleted);

private:
    bool TryStart() override;
    void TidyUp() override;
    void Perform();
    void SetSounding(bool isSounding);

    Ref<Guitar> _guitar;
};
