/*
 * Puts a prisoner straight into the laying pose with no walk, marks him asleep and reports it,
 * then hands over to the wake-up state. Waking up, or continuing after a fight, completes the
 * task. While he is in bed his available needs are narrowed to a single one, and both ways out
 * clear that limit.
 */
#include "tasks/rest/SleepingInstantlyState.h"

#include <utility>
#include <vector>

#include "needs/contracts/NeedsTypes.h"
#include "platform/core/Make.h"
#include "tasks/rest/BedStates.h"
#include "world/cells/Cell.h"

SleepingInstantlyState::SleepingInstantlyState(Prisoner& prisoner, IStateEventsHandler& eventsHandler,
                                               Callback<> onCompleted)
    : ResumableTaskState(prisoner, eventsHandler, std::move(onCompleted)) {}

void SleepingInstantlyState::OnEnter() {
    _prisoner->SetAvailableNeeds(std::vector{NeedsTypes::LeftCell});
    SetAgentEnabled(false);
    SnapTo(*_prisoner->Cell().layingTransforms[_prisoner->IndexInCell()]);
    Play(_prisoner->AnimatorController().GetLayingTrigger());
    SetAsleep(*_prisoner, true);
    Report<PrisonerSleepingStartedEvent>();
    ChangeState(Make<WakeUpState>(*_prisoner, Then(&SleepingInstantlyState::OnAwake), nullptr));
}

void SleepingInstantlyState::OnExit() {
    // A fight can take him out of his cell, where a need to leave it would never end.
    _prisoner->SetAvailableNeeds(std::nullopt);
    // Needed when he is interrupted before waking, or he would stay marked as asleep.
    SetAsleep(*_prisoner, false);
    ResumableTaskState::OnExit();
    StandByBed(*_prisoner);
}

// He does not go back to bed: the fight counts as waking up.
void SleepingInstantlyState::OnContinueAfterCombat() {
    OnAwake();
}

void SleepingInstantlyState::OnAwake() {
    _prisoner->SetAvailableNeeds(std::nullopt);
    CompleteNeed();
}
