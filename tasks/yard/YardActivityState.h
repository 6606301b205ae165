/// Something that a prisoner does a few times over. Without its object or a free place it completes at once.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

class YardActivityState : public PrisonerTaskState {
public:
    void OnEnter() final;
    void OnExit() final;

protected:
    /// `label` is for the log.
    YardActivityState(Prisoner& prisoner, Callback<> onCompleted, const char* label);

    /// False if it cannot be done.
    virtual bool TryStart() = 0;
    /// Gives back whatever was taken, however far it got.
    virtual void TidyUp() {}

    /// The maximum is exclusive.
    void DrawRepeats(int minimum, int maximum);
    /// Plays the clip until the repeats are used up, and at least once.
    void Repeat(Trigger trigger, Callback<> onDone, Callback<AnimationEvent> onEvent = {});

    int _repeatsLeft = 0;

private:
    const char* _label;
};
