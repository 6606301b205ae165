/*
 * Settles a hand-over by whichever notice comes first: a gift reported for the prisoner completes
 * the step, while a drop or a transfer to another target cancels it. StartStep subscribes to both
 * sides, and Finish clears both.
 */
#include "tasks/model/GivePickableObjectStep.h"

#include <utility>

#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "ui/markers/OffScreenTarget.h"

GivePickableObjectStep::GivePickableObjectStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                                               Prisoner& prisoner, PlayerObjectsInteractor& interactor)
    : PrisonTaskStep(std::move(title), taskType, marker), _prisoner(prisoner), _interactor(interactor) {}

void GivePickableObjectStep::StartStep() {
    _subscriptions.ObserveGifts(*_prisoner, this);
    _subscriptions.Observe(_interactor, this);
}

// The arguments are not looked at: whatever object is reported here completes the step.
void GivePickableObjectStep::PrisonerRecievedObject(PrisonerInteractor&, ExpectedObject, PickableObject&) {
    Finish();
}

void GivePickableObjectStep::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    Finish(PrisonersTaskStepStatus::Cancelled);
}

// A transfer to the right prisoner is passed over, since PrisonerRecievedObject reports that one.
// He is told apart by address: the target must be his own interactor object.
void GivePickableObjectStep::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                                      IInteractableObject& target) {
    // The notice of a hand-over still reaches a step that this very hand-over has ended.
    if (Status() == PrisonersTaskStepStatus::InProgress && &target != &_prisoner->Interactor())
        Finish(PrisonersTaskStepStatus::Cancelled);
}
