/*
 * Lets a prisoner out of his cell and keeps the door open only as long as he needs it. The hold
 * begins when he starts inside, and ends when the tracker sees him outside or the state exits,
 * whichever comes first.
 */
#include "tasks/toilet/ExitCellState.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Scene.h"
#include "world/cells/Cell.h"
#include "world/doors/Door.h"

namespace {

// Only a strictly nearer cell counts against it, so neither the cell itself nor a tie does. At
// distance 2, others at 3 and 5 give true, while one at 1.5 gives false.
bool IsNearestCell(const Cell& cell, Vec3 position) {
    const float distance = glm::distance(cell.Node().Position(), position);
    return std::ranges::none_of(Scene::FindAll<Cell>(), [&](const Cell* other) {
        return glm::distance(other->Node().Position(), position) < distance;
    });
}

} // namespace

bool IsInHisCell(const Prisoner& prisoner) {
    return prisoner.CellEntranceTracker().IsInsideCell() && IsNearestCell(prisoner.Cell(), prisoner.Node().Position());
}

ExitCellState::ExitCellState(Prisoner& prisoner, Callback<> onCompleted)
    : PrisonerTaskState(prisoner, std::move(onCompleted)) {}

void ExitCellState::OnEnter() {
    Cell& cell = _prisoner->Cell();
    _isHoldingDoor = _prisoner->CellEntranceTracker().IsInsideCell();
    cell.SetDoorKeepOpen(_isHoldingDoor);
    // Already outside, so there is no door to open and nowhere to walk.
    if (!_isHoldingDoor) return _onCompleted();
    cell.OpenDoor();
    _subscriptions.Observe(_prisoner->CellEntranceTracker(), this);
    WalkTo(FreeSpot(), {this, [this] {
                            StandIdle();
                            _onCompleted();
                        }});
}

void ExitCellState::OnExit() {
    ReleaseDoor();
    PrisonerTaskState::OnExit();
}

void ExitCellState::CellEntranceTrackerChangedStatus(CellEntranceTracker& tracker) {
    if (!tracker.IsInsideCell()) ReleaseDoor();
}

void ExitCellState::ReleaseDoor() {
    // Clearing the flag lets the hold end once, though both the tracker and OnExit call this.
    if (std::exchange(_isHoldingDoor, false)) _prisoner->Cell().SetDoorKeepOpen(false);
}
