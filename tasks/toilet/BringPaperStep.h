/// The player brings a prisoner toilet paper and lets him into his cell.
#pragma once

#include "characters/behavior/PrisonerBehaviorController.h"
#include "characters/prisoner/Prisoner.h"
#include "player/interaction/IPlayerObjectsInteractorObserver.h"
#include "tasks/model/PrisonTaskStep.h"

class IBehaviorEvent;
class IInteractableObject;
class OffScreenTarget;
class PickableObject;
class PlayerObjectsInteractor;

// Watches both sides: the player for what is carried, the prisoner for how far he has got. Only
// the prisoner's events can finish it, so a hand-over alone is not enough.
class BringPaperStep final : public PrisonTaskStep,
                             public IPlayerObjectsInteractorObserver,
                             public IPrisonerBehaviorEventsObserver {
public:
    BringPaperStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* shelfMarker, Prisoner& prisoner,
                   PlayerObjectsInteractor& interactor);

    // Subscribes to both and takes account of what the player is holding at that moment.
    void StartStep() override;
    // True for paper of any kind; the same test decides whether the marker moves to the prisoner.
    bool IsObjectRequired(const PickableObject& object) const override;

private:
    void PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor& interactor,
                                                     PickableObject& object) override;
    void PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor& interactor, PickableObject& object) override;
    void PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor& interactor, PickableObject& object,
                                                  IInteractableObject& target) override;
    void BehaviorControllerSentEvent(PrisonerBehaviorController& controller, const IBehaviorEvent& event) override;

    Ref<Prisoner> _prisoner;
    // Where the marker returns whenever the paper is dropped or goes to the wrong receiver.
    Ref<OffScreenTarget> _shelfOffScreenTarget;
    PlayerObjectsInteractor& _interactor;
};
