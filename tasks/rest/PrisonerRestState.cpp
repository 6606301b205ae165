/*
 * Takes a prisoner through one nap as a chain of callbacks: to a free spot, to his bed, then a
 * wait until the cell is closed before he lies down, sleeps, wakes up and leaves. His index in the
 * cell picks the bed, the lay-down point and the animation alike. Once he has lain down, a flag
 * makes the nap count as taken, even if a fight cuts it short.
 */
#include "tasks/rest/PrisonerRestState.h"

#include <utility>

#include "platform/core/Make.h"
#include "tasks/rest/BedStates.h"
#include "tasks/toilet/ExitCellState.h"
#include "world/cells/Cell.h"

namespace {

/// From the lay-down point: added for the first bed, subtracted for the second.
constexpr Vec3 LayDownOffset{0, 0, -0.4f};

} // namespace

PrisonerRestState::PrisonerRestState(Prisoner& prisoner, Callback<> onCompleted)
    : ResumableTaskState(prisoner, std::move(onCompleted)) {}

void PrisonerRestState::OnEnter() {
    ShowNeed();
    WalkTo(FreeSpot(), Then(&PrisonerRestState::WalkToBed));
}

void PrisonerRestState::OnExit() {
    HideNeed();
    ResumableTaskState::OnExit();
    StandByBed(*_prisoner);
}

// After lying down he only has to get out. Before that, he goes straight to bed if he is still in
// his own cell, or starts over from the free spot.
void PrisonerRestState::OnContinueAfterCombat() {
    if (_isLayedDown) return LeaveCell();
    IsInHisCell(*_prisoner) ? WalkToBed() : OnEnter();
}

void PrisonerRestState::WalkToBed() {
    WalkTo(_prisoner->Cell().prisonerTransform[_prisoner->IndexInCell()]->Position(),
           Then(&PrisonerRestState::WaitForClosedDoor));
}

void PrisonerRestState::WaitForClosedDoor() {
    Cell& cell = _prisoner->Cell();
    StandIdle();
    SnapTo(*cell.prisonerTransform[_prisoner->IndexInCell()]);
    _subscriptions.Listen(cell, cell.OnToggle, {this, &PrisonerRestState::CheckDoor});
    // The door may be closed already, and then no toggle would come to start the nap.
    CheckDoor();
}

void PrisonerRestState::CheckDoor() {
    const Cell& cell = _prisoner->Cell();
    if (cell.IsOpened()) return;
    // Stops listening first, so a later toggle cannot lay him down a second time.
    _subscriptions.Clear();
    SetAgentEnabled(false);
    const int bed = _prisoner->IndexInCell();
    // Bed 0 shifts him by -0.4 along z, the other bed by +0.4.
    _prisoner->Node().SetPosition(cell.layDownTransforms[bed]->Position() +
                                  (bed == 0 ? LayDownOffset : -LayDownOffset));
    Play(_prisoner->AnimatorController().GetLayDownTrigger(bed == 0), Then(&PrisonerRestState::OnLaidDown));
}

void PrisonerRestState::OnLaidDown() {
    _isLayedDown = true;
    SnapTo(*_prisoner->Cell().layingTransforms[_prisoner->IndexInCell()]);
    HideNeed();
    const Callback<> wakeUp{
        this, [this] { ChangeState(Make<PrisonerWakeUpState>(*_prisoner, Then(&PrisonerRestState::LeaveCell))); }};
    ChangeState(Make<PrisonerSleepingState>(*_prisoner, wakeUp));
}

void PrisonerRestState::LeaveCell() {
    ChangeState(Make<ExitCellState>(*_prisoner, Then(&PrisonerRestState::CompleteNeed)));
}
