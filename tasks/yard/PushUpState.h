/// A prisoner lies down under a barbell and lifts it.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/yard/YardActivityState.h"

class Barbell;
class BarbellsCourt;

class PushUpState final : public YardActivityState {
public:
    PushUpState(Prisoner& prisoner, BarbellsCourt* court, Callback<> onCompleted);

private:
    bool TryStart() override;
    void TidyUp() override;
    void LieDown();
    void Lift();
    void StandUp();

    BarbellsCourt* _court;
    Barbell* _barbell = nullptr;
};
