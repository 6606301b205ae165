/*
 * Takes a prisoner through a toilet visit in his own cell as a chain of callbacks: to a free spot,
 * on to the toilet, through the pee clip and out by way of ExitCellState, whose completion calls
 * CompleteNeed. Two flags outlast an interruption: _wasEntered shortens the walk on a later entry,
 * and _isArrivedToToilet decides whether a fight is followed by a new start or by the way out.
 */
#include "tasks/toilet/ToiletPeeState.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/core/Make.h"
#include "tasks/toilet/ExitCellState.h"
#include "tasks/toilet/ToiletEvents.h"
#include "world/cells/Cell.h"

ToiletPeeState::ToiletPeeState(Prisoner& prisoner, IStateEventsHandler& eventsHandler, Callback<> onCompleted)
    : ResumableTaskState(prisoner, eventsHandler, std::move(onCompleted)) {}

void ToiletPeeState::OnEnter() {
    ShowNeed();
    const Callback<> walkIn{this, [this] {
                                WalkTo(_prisoner->Cell().ToiletTargetTransform().Position(),
                                       Then(&ToiletPeeState::OnArrivedToToilet), Trigger::Moving,
                                       Trigger::ToiletPeeIdle);
                            }};
    // One whom a fight stopped inside his cell has no task left that would open its door for him again.
    if (std::exchange(_wasEntered, true) && IsInHisCell(*_prisoner)) return walkIn();
    WalkTo(FreeSpot(), walkIn, Trigger::Moving, Trigger::ToiletPeeIdle);
}

void ToiletPeeState::OnExit() {
    // OnRelieved lifts the screen on the normal path; this covers an exit that comes before the
    // pee clip has ended.
    if (_isArrivedToToilet) SetCensored(false);
    HideNeed();
    ResumableTaskState::OnExit();
}

// Reaching the toilet is the point of no return: a fight after it sends him out of the cell, even
// if the pee clip was cut short.
void ToiletPeeState::OnContinueAfterCombat() {
    _isArrivedToToilet ? LeaveCell() : OnEnter();
}

void ToiletPeeState::OnArrivedToToilet() {
    _isArrivedToToilet = true;
    StandIdle();
    Report<PrisonerCameToToilet>();
    HideNeed();
    Face(_prisoner->Cell().ToiletObjectTransform().Position());
    SetCensored(true);
    Play(Trigger::Pee, Then(&ToiletPeeState::OnRelieved));
}

void ToiletPeeState::OnRelieved() {
    SetCensored(false);
    _prisoner->Cell().ToiletAudioSource().Play();
    Face(FreeSpot());
    LeaveCell();
}

void ToiletPeeState::LeaveCell() {
    ChangeState(Make<ExitCellState>(*_prisoner, Then(&ToiletPeeState::CompleteNeed)));
}
