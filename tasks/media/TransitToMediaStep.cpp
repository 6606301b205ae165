/*
 * Marks a prisoner as served once his behavior controller sends OnArrivedToSeatEvent, and keeps a
 * marker in line with the collection area's target door. The door only steers the marker and has
 * no part in who is served.
 */
#include "tasks/media/TransitToMediaStep.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "tasks/media/MediaState.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/places/PrisonersCollectionArea.h"

TransitToMediaStep::TransitToMediaStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                                       std::vector<Ref<Prisoner>> prisoners, PrisonersCollectionArea& collectionArea)
    : PrisonersGroupStep(std::move(title), taskType, std::move(prisoners), {marker}), _collectionArea(collectionArea) {}

void TransitToMediaStep::Watch(Prisoner& prisoner) {
    _subscriptions.ObserveBehavior(prisoner, this);
}

void TransitToMediaStep::OnStarted() {
    _subscriptions.Observe(_collectionArea.TargetDoor(), this);
    // The subscription tells only of later changes, so the present state is read once here. A door
    // that is already open clears the marker given to the constructor.
    MarkIfClosed(_collectionArea.TargetDoor());
}

void TransitToMediaStep::OnStepCompleted() {
    // Finish notifies observers at once, so the points are reset before they can react.
    _collectionArea.ResetPoints();
    Finish();
}

void TransitToMediaStep::BehaviorControllerSentEvent(PrisonerBehaviorController& controller,
                                                     const IBehaviorEvent& event) {
    if (event.As<OnArrivedToSeatEvent>()) MarkServed(controller.Prisoner());
}

// Both arguments are ignored, and the door is read afresh.
void TransitToMediaStep::OnDoorStatusChanged(Door&, bool) {
    MarkIfClosed(_collectionArea.TargetDoor());
}
