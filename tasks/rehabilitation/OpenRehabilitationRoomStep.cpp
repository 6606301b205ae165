/*
 * Watches the door of the rehabilitation room and finishes when it is reported open, with the
 * marker given at construction showing the way.
 */
#include "tasks/rehabilitation/OpenRehabilitationRoomStep.h"

#include <utility>

#include "needs/rehabilitation/game/RehabilitationObject.h"
#include "ui/markers/OffScreenTarget.h"

OpenRehabilitationRoomStep::OpenRehabilitationRoomStep(LocalizedString title, SubtaskType taskType,
                                                       OffScreenTarget* marker,
                                                       Rehabilitation::RehabilitationObject& rehabilitationObject)
    : PrisonTaskStep(std::move(title), taskType, marker), _rehabilitationObject(rehabilitationObject) {}

void OpenRehabilitationRoomStep::StartStep() {
    _subscriptions.Observe(_rehabilitationObject.Door(), this);
}

// Called for closing as well as opening. A report of closing leaves the step running until the
// door next opens.
void OpenRehabilitationRoomStep::OnDoorStatusChanged(Door&, bool isOpen) {
    // The door may still have been closing behind the last group.
    if (isOpen) Finish();
}
