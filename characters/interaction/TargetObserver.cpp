/*
 * Keeps one answer, whether the unit should watch the player, and calls back when it flips. While
 * active, `ReportChange` runs on updates, since the distance can change without any event, and
 * also at once when the player's hands fill or empty. The answer itself comes from the subclass
 * through `ShouldObserve`.
 */
#include "characters/interaction/TargetObserver.h"

#include "foundation/patterns/UpdateHandler.h"
#include "player/interaction/PlayerObjectsInteractor.h"

TargetObserver::TargetObserver(SceneObject& unitTransform, PlayerObjectsInteractor& interactor, float maxDistance,
                               Callback<bool> onObservingStatusChanged)
    : _interactor(interactor),
      _unitTransform(unitTransform),
      _onObservingStatusChanged(std::move(onObservingStatusChanged)),
      _maxDistance(maxDistance) {}

void TargetObserver::SetActive(bool isActive) {
    // Keeps a repeated call from subscribing twice.
    if (isActive == _isActive) return;
    _isActive = isActive;
    if (isActive) {
        UpdateHandler::OnUpdate += {this, &TargetObserver::ReportChange};
        _interactor->AddObserver(this);
        OnActivated();
    } else {
        UpdateHandler::OnUpdate -= {this, &TargetObserver::ReportChange};
        _interactor->RemoveObserver(this);
        OnDeactivated();
    }
}

bool TargetObserver::CheckDistance() const {
    // Height counts too, and a distance of exactly `_maxDistance` is still near.
    return glm::distance(_unitTransform->Position(), _interactor->Node().Position()) <= _maxDistance;
}

void TargetObserver::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject&) {
    SetPlayerHandsBusy(true);
}

void TargetObserver::PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor&, PickableObject&) {
    // The hands are busy since picking started, but the repeated call lets the subclass look at
    // the picked object again.
    SetPlayerHandsBusy(true);
}

void TargetObserver::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    SetPlayerHandsBusy(false);
}

void TargetObserver::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                              IInteractableObject&) {
    SetPlayerHandsBusy(false);
}

void TargetObserver::SetPlayerHandsBusy(bool isBusy) {
    _isPlayerHandsBusy = isBusy;
    // The subclass refreshes its own flags here, before `ReportChange` asks it for the answer.
    OnPlayerHandsStateChanged();
    ReportChange();
}

void TargetObserver::ReportChange() {
    // A call that still arrives after switching off reports nothing.
    if (!_isActive) return;
    const bool previous = _shouldObserve;
    UpdateObservingStatus();
    if (_shouldObserve != previous) _onObservingStatusChanged(_shouldObserve);
}
