/// A prisoner starts the day in bed.
#pragma once

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/prisoner/Prisoner.h"
#include "tasks/model/PrisonerTaskState.h"

// Reported on entering the state, after he is marked asleep and before the wake-up state takes
// over.
struct PrisonerSleepingStartedEvent : PrisonerBehaviorEvent {
    using PrisonerBehaviorEvent::PrisonerBehaviorEvent;
};

// Needs an events handler, unlike the nap state, because it reports that sleep has started.
class SleepingInstantlyState final : public ResumableTaskState {
public:
    SleepingInstantlyState(Prisoner& prisoner, IStateEventsHandler& eventsHandler, Callback<> onCompleted);

    void OnEnter() override;
    void OnExit() override;
    void OnContinueAfterCombat() override;

private:
    void OnAwake();
};
