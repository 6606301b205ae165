/// Decides whether a character should stop and watch the player, and calls back when that changes.
#pragma once

#include "platform/core/Callback.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"

class SceneObject;

// A subclass answers `ShouldObserve` and may refresh its own state in the hooks below. A new
// observer is inactive and subscribes to nothing until `SetActive(true)`.
class TargetObserver : public Object, public IPlayerObjectsInteractorObserver {
public:
    // Asking for the present state again does nothing. Switching off does not call back, whatever
    // the last answer was.
    void SetActive(bool isActive);
    bool CheckDistance() const;

    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject&) override;
    void PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor&, PickableObject&) override;
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                  IInteractableObject&) override;

protected:
    TargetObserver(SceneObject& unitTransform, PlayerObjectsInteractor& interactor, float maxDistance,
                   Callback<bool> onObservingStatusChanged);

    // Asked on each update while active, so it should stay cheap.
    virtual bool ShouldObserve() const = 0;
    // Runs once the base class has subscribed; `OnDeactivated` runs once it has unsubscribed.
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    // Runs after `_isPlayerHandsBusy` is set and before the answer is worked out anew.
    virtual void OnPlayerHandsStateChanged() {}
    /// Without calling back: a change made this way is never reported.
    void UpdateObservingStatus() { _shouldObserve = ShouldObserve(); }

    Ref<PlayerObjectsInteractor> _interactor;
    // Set when picking starts, cleared when the object is dropped or transferred.
    bool _isPlayerHandsBusy = false;

private:
    void SetPlayerHandsBusy(bool isBusy);
    void ReportChange();

    Ref<SceneObject> _unitTransform;
    Callback<bool> _onObservingStatusChanged;
    float _maxDistance;
    // The last answer, against which `ReportChange` notices a flip.
    bool _shouldObserve = false;
    bool _isActive = false;
};
