/*
 * Adds to the distance check two conditions, an offer and free hands, and checks again whenever
 * the offer changes while it is active.
 */
#include "characters/staff/NPCTargetObserver.h"

#include "characters/staff/NPCInteractor.h"
#include "player/interaction/PlayerObjectsInteractor.h"

NPCTargetObserver::NPCTargetObserver(NPCInteractor& npcInteractor, PlayerObjectsInteractor& interactor,
                                     float maxDistance, Callback<bool> onStatusChanged)
    : TargetObserver(npcInteractor.Node(), interactor, maxDistance, std::move(onStatusChanged)),
      _npcInteractor(npcInteractor) {}

bool NPCTargetObserver::ShouldObserve() const {
    // All three must hold: a player standing close by with an object in his hands is not watched.
    return _npcInteractor.CurrentInteractionData() && !_isPlayerHandsBusy && CheckDistance();
}

void NPCTargetObserver::OnActivated() {
    _npcInteractor.OnInteractionDataChanged += {this, &NPCTargetObserver::UpdateObservingStatus};
    // Read before the update below, because `ShouldObserve` relies on it and he may have picked
    // something up while the observer was off.
    _isPlayerHandsBusy = _interactor->PickedObject() != nullptr;
    UpdateObservingStatus();
}

void NPCTargetObserver::OnDeactivated() {
    // Mirrors the subscription made on activation; without it a state that has been left would
    // still react to new offers.
    _npcInteractor.OnInteractionDataChanged -= {this, &NPCTargetObserver::UpdateObservingStatus};
}
