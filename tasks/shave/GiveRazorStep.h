/// The player brings a prisoner the razor.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"

class IInteractableObject;
class PickableObject;
class PlayerObjectsInteractor;
class Razor;

// Covers the hand-over alone; the shave itself runs in the prisoner's own state and does not hold
// this step open.
class GiveRazorStep final : public PrisonTaskStep, public IPlayerObjectsInteractorObserver {
public:
    GiveRazorStep(LocalizedString title, SubtaskType taskType, Prisoner& prisoner, Razor& razor,
                  PlayerObjectsInteractor& interactor);

    // Subscribes to the interactor, so picks and drops made earlier go unseen; what is in hand at
    // that moment is checked instead.
    void StartStep() override;

private:
    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor& interactor,
                                                     PickableObject& object) override;
    void PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor& interactor, PickableObject& object,
                                                  IInteractableObject& target) override;

    Ref<Prisoner> _prisoner;
    // Supplies the marker and the check at the start. The later events accept an object by its
    // type, not by comparing it with this one.
    Ref<Razor> _razor;
    PlayerObjectsInteractor& _interactor;
};
