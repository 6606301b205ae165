/// What a prisoner does in his bed.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class BedState : public PrisonerTaskState {
protected:
    using PrisonerTaskState::PrisonerTaskState;

    bool IsInFirstBed() const;
};

/// Puts him on his feet by his bed, if he is in it.
void StandByBed(Prisoner& prisoner);
/// The closed eyes, the snoring and the sleep effect.
void SetAsleep(Prisoner& prisoner, bool isAsleep);

/// He sleeps for a while.
class PrisonerSleepingState final : public BedState {
public:
    PrisonerSleepingState(Prisoner& prisoner, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;

private:
    float _sleepingTime;
};

/// He gets up after a nap.
class PrisonerWakeUpState final : public BedState {
public:
    PrisonerWakeUpState(Prisoner& prisoner, Callback<> onCompleted);

    void OnEnter() override;
};

/// In the morning he sleeps on until his cell is opened, and then gets up in his own time.
class WakeUpState final : public BedState {
public:
    WakeUpState(Prisoner& prisoner, Callback<> onCompleted, Callback<> onCancelled);

    void OnEnter() override;
    void OnExit() override;

private:
    void CheckDoor();
    void WakeUp();
    void OnWokenUp();

    Callback<> _onCancelled;
    bool _isWakedUp = false;
};
