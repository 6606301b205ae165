/// The player puts a disc into the console or the DVD player.
#pragma once

#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"

class DiscDevice;
class IInteractableObject;
class PickableObject;
class PlayerObjectsInteractor;
class Shelf;

// Holds no state of its own between events: each one sets the marker anew from what has just
// happened to the object.
class InsertDiscStep final : public PrisonTaskStep, public IPlayerObjectsInteractorObserver {
public:
    InsertDiscStep(LocalizedString title, SubtaskType taskType, PlayerObjectsInteractor& interactor, DiscDevice& device,
                   Shelf& shelf);

    // May finish at once, without opening the device or watching the player.
    void StartStep() override;

private:
    void PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor& interactor, PickableObject& object,
                                                  IInteractableObject& target) override;
    // False for empty hands, for anything that is not a disc, and for a disc of another type than
    // the device takes.
    bool Fits(const PickableObject* object) const;

    PlayerObjectsInteractor& _interactor;
    DiscDevice& _device;
    Shelf& _shelf;
};
