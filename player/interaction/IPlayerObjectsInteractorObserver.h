/// Hears what the player takes, drops and hands over.
#pragma once

class IInteractableObject;
class PickableObject;
class PlayerObjectsInteractor;

class IPlayerObjectsInteractorObserver {
public:
    virtual ~IPlayerObjectsInteractorObserver() = default;

    virtual void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject&) {}
    virtual void PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor&, PickableObject&) {}
    /// The interactor's `PickedObject` is cleared only after this.
    virtual void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {}
    virtual void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                          IInteractableObject& /*target*/) {}
};
