/*
 * Finishes at once if the door is open, otherwise marks it and waits for the notice that it has
 * opened.
 */
#include "tasks/model/OpenDoorStep.h"

#include <utility>

OpenDoorStep::OpenDoorStep(LocalizedString title, SubtaskType taskType, Door& door)
    : PrisonTaskStep(std::move(title), taskType), _door(door) {}

void OpenDoorStep::StartStep() {
    if (_door.IsOpen()) return Finish();
    _subscriptions.Observe(_door, this);
    MarkIfClosed(_door);
}

void OpenDoorStep::OnDoorStatusChanged(Door&, bool isOpen) {
    if (isOpen) Finish();
}
