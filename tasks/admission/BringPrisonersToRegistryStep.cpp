/*
 * Joins two conditions of the step: the state of the cell door and a change of clothes by each
 * prisoner. Door changes go to MarkIfClosed, and the event that AcceptState reports at the desk
 * goes to MarkServed.
 */
#include "tasks/admission/BringPrisonersToRegistryStep.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "tasks/admission/AcceptState.h"

BringPrisonersToRegistryStep::BringPrisonersToRegistryStep(LocalizedString title, SubtaskType taskType,
                                                           std::vector<Ref<Prisoner>> prisoners, Door& cellDoor)
    : PrisonersGroupStep(std::move(title), taskType, std::move(prisoners)), _cellDoor(cellDoor) {}

void BringPrisonersToRegistryStep::Watch(Prisoner& prisoner) {
    _subscriptions.ObserveBehavior(prisoner, this);
}

void BringPrisonersToRegistryStep::OnStarted() {
    _subscriptions.Observe(_cellDoor, this);
    // The door's state at the start counts too, not only its later changes.
    MarkIfClosed(_cellDoor);
}

void BringPrisonersToRegistryStep::OnDoorStatusChanged(Door&, bool) {
    MarkIfClosed(_cellDoor);
}

void BringPrisonersToRegistryStep::BehaviorControllerSentEvent(PrisonerBehaviorController& controller,
                                                               const IBehaviorEvent& event) {
    // Prisoners report other behavior events through the same observer, and those must not count
    // as served.
    if (event.As<PrisonerChangeClothesEvent>()) MarkServed(controller.Prisoner());
}
