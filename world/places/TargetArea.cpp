/*
 * Switches the flag, the view and the collider together, and reports an entering collider only
 * while active and if its node yields a PlayerObjectsInteractor.
 */
#include "world/places/TargetArea.h"

#include "player/interaction/PlayerObjectsInteractor.h"

void TargetArea::SetActive(bool isActive) {
    _isActive = isActive;
    view->SetActive(isActive);
    areaCollider->SetEnabled(isActive);
}

void TargetArea::OnTriggerEnter(Collider& other) {
    auto* player = other.Node().Find<PlayerObjectsInteractor>();
    if (_isActive && player) _observator.Notify(&ITargetAreaObserver::OnTargetAreaPlayerEnter, *this, *player);
}
