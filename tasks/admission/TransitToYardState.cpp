/*
 * Puts a gate in front of the base class's transit check. The check goes through only once
 * _canTransit is set, and the owner may set it before or after the prisoner is ready.
 */
#include "tasks/admission/TransitToYardState.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "world/places/PrisonersCollectionArea.h"

TransitToYardState::TransitToYardState(Prisoner& prisoner, PrisonersCollectionArea& collectionArea,
                                       IStateEventsHandler& eventsHandler, Callback<> onCompleted,
                                       bool updateNeedInCompleted, bool canTransit)
    : TransitionToIdleContextState(prisoner, collectionArea, eventsHandler, std::move(onCompleted),
                                   updateNeedInCompleted, /*withDelay=*/false),
      _canTransit(canTransit) {}

void TransitToYardState::SetCanTransit(bool canTransit) {
    _canTransit = canTransit;
    // Permission that comes early is only stored. If he was ready first, his own check was held
    // back, so it has to be repeated here.
    if (_readyToTransit) CheckIfCanTransit();
}

void TransitToYardState::OnReadyToTransit() {
    // Set before the base runs, so that readiness is already on record for anything the base sets
    // off.
    _readyToTransit = true;
    TransitionToIdleContextState::OnReadyToTransit();
}

void TransitToYardState::CheckIfCanTransit() {
    if (_canTransit) TransitionToIdleContextState::CheckIfCanTransit();
}
