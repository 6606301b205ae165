/*
 * Holds the status and the markers of a step and notifies observers when they are set. Derived
 * steps listen through _subscriptions and end through Finish, and the marker helpers all lead to
 * SetOffscreenTargets.
 */
#include "tasks/model/PrisonTaskStep.h"

#include <utility>

#include "characters/interaction/PrisonerInteractor.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/cells/Cell.h"
#include "world/doors/Door.h"

PrisonTaskStep::PrisonTaskStep(LocalizedString title, SubtaskType taskType, OffScreenTargetList offScreenTargets)
    : _title(std::move(title)), _taskType(taskType), _offScreenTargets(std::move(offScreenTargets)) {}

PrisonTaskStep::PrisonTaskStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* offScreenTarget)
    : PrisonTaskStep(std::move(title), taskType, OffScreenTargetList{offScreenTarget}) {}

void PrisonTaskStep::SetStatus(PrisonersTaskStepStatus status) {
    if (status == _status) return;
    _status = status;
    _observator.Notify(&IPrisonTaskStepObserver::PrisonersTaskStepStatusChanged, *this, status);
}

void PrisonTaskStep::SetOffscreenTarget(OffScreenTarget* target) {
    // Null becomes an empty list here, whereas the constructor that takes a pointer stores one
    // empty entry.
    SetOffscreenTargets(target ? OffScreenTargetList{target} : OffScreenTargetList{});
}

void PrisonTaskStep::SetOffscreenTargets(OffScreenTargetList targets) {
    // The list is copied rather than moved, because the notice still passes it on. Unlike
    // SetStatus, this notifies even if nothing has changed.
    const OffScreenTargetList previous = std::exchange(_offScreenTargets, targets);
    _observator.Notify(&IPrisonTaskStepObserver::PrisonersTaskStepOffScreenTargetsChanged, *this, previous, targets);
}

void PrisonTaskStep::Finish(PrisonersTaskStepStatus status) {
    // Cleared first, because SetStatus notifies at once and an observer may restart the step from
    // there. Clearing afterwards would wipe out the new subscriptions.
    _subscriptions.Clear();
    SetStatus(status);
}

void PrisonTaskStep::MarkIfClosed(Door& door) {
    SetOffscreenTarget(door.IsOpen() ? nullptr : door.OffScreenTarget());
}

void PrisonTaskStep::MarkIfClosed(Cell& cell) {
    MarkIfClosed(*cell.cellDoor);
}

void PrisonTaskStep::MarkReceiver(Prisoner& prisoner) {
    SetOffscreenTarget(prisoner.Interactor().objectsOffScreenTarget);
}
