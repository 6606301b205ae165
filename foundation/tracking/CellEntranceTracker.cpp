/*
 * Turns trigger entries and exits into one flag, and tells the observers after it is set, even
 * when its value stays the same.
 */
#include "foundation/tracking/CellEntranceTracker.h"

void CellEntranceTracker::OnTriggerEnter(Collider&) {
    SetInsideCell(true);
}

void CellEntranceTracker::OnTriggerExit(Collider&) {
    SetInsideCell(false);
}

void CellEntranceTracker::SetInsideCell(bool isInside) {
    _isInsideCell = isInside;
    _observator.Notify(&ICellEntranceTrackerObserver::CellEntranceTrackerChangedStatus, *this);
}
