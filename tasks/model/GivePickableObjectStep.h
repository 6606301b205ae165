/// The player hands what he carries to one prisoner. Parting with it in any other way cancels the step.
#pragma once

#include "characters/interaction/ExpectedObject.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "characters/prisoner/Prisoner.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"

// Listens to both ends of a hand-over, the player's interactor and the prisoner's, and turns what
// they tell into one status. The class can be derived from, and PrisonerRecievedObject is
// protected so that a derived step can add to it and still call this version.
class IInteractableObject;
class OffScreenTarget;
class PickableObject;
class PlayerObjectsInteractor;

class GivePickableObjectStep : public PrisonTaskStep,
                               public IPlayerObjectsInteractorObserver,
                               public IPrisonerObjectsInteractorObserver {
public:
    GivePickableObjectStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker, Prisoner& prisoner,
                           PlayerObjectsInteractor& interactor);

    void StartStep() override;

protected:
    // An override that neither calls this version nor calls Finish leaves the subscriptions alive,
    // and a later drop would then cancel the step.
    void PrisonerRecievedObject(PrisonerInteractor& receiver, ExpectedObject expected, PickableObject& object) override;

private:
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor& interactor, PickableObject& object,
                                                  IInteractableObject& target) override;

    Ref<Prisoner> _prisoner;
    // Must outlive the step.
    PlayerObjectsInteractor& _interactor;
};
