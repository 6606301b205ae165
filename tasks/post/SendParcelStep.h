/// The player puts the parcel that he carries into the post box.
#pragma once

#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"

class IInteractableObject;
class PickableObject;
class PlayerObjectsInteractor;
class PostBox;

class SendParcelStep final : public PrisonTaskStep, public IPlayerObjectsInteractorObserver {
public:
    SendParcelStep(LocalizedString title, SubtaskType taskType, PostBox& postBox, PlayerObjectsInteractor& interactor);

    void StartStep() override;

private:
    // Ends the step, unlike the same handler in CleanCellStep, which only moves the marker back.
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor& interactor, PickableObject& object,
                                                  IInteractableObject& target) override;

    // Gives the marker, and is the object whose address is compared with the target of a transfer.
    PostBox& _postBox;
    // Kept from construction because the subscription is made only in StartStep. It has to outlive
    // the step.
    PlayerObjectsInteractor& _interactor;
};
