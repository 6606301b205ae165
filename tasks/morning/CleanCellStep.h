/// The player brings a prisoner the cleaning tools. Making the step litters his cell.
#pragma once

#include "characters/prisoner/Prisoner.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"

class IInteractableObject;
class OffScreenTarget;
class PickableObject;
class PlayerObjectsInteractor;

class CleanCellStep final : public PrisonTaskStep, public IPlayerObjectsInteractorObserver {
public:
    CleanCellStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* toolsMarker, Prisoner& prisoner,
                  PlayerObjectsInteractor& interactor);

    void StartStep() override;
    // The step's own handlers use this test too, both to move the marker on a pick-up and to
    // accept a transfer.
    bool IsObjectRequired(const PickableObject& object) const override;

private:
    // Called by the interactor, and once directly by StartStep if the player's hands are not
    // empty.
    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor& interactor,
                                                     PickableObject& object) override;
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor& interactor, PickableObject& object,
                                                  IInteractableObject& target) override;

    // Both the receiver to be marked and the one whose interactor is compared with the target of a
    // transfer.
    Ref<Prisoner> _prisoner;
    // Kept here because the marker moves to the prisoner while the tools are carried and has to
    // find its way back.
    Ref<OffScreenTarget> _cleanUpToolOffScreenTarget;
    // A plain reference, so the interactor has to outlive the step.
    PlayerObjectsInteractor& _interactor;
};
