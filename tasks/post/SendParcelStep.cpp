/*
 * Marks the post box and watches what the player does with the object in his hands. Handing it to
 * the box finishes the step, and dropping it cancels the step. Picking up is not handled, so the
 * step relies on the player carrying the parcel when it starts.
 */
#include "tasks/post/SendParcelStep.h"

#include <utility>

#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "world/facilities/PostBox.h"

SendParcelStep::SendParcelStep(LocalizedString title, SubtaskType taskType, PostBox& postBox,
                               PlayerObjectsInteractor& interactor)
    : PrisonTaskStep(std::move(title), taskType), _postBox(postBox), _interactor(interactor) {}

void SendParcelStep::StartStep() {
    SetOffscreenTarget(_postBox.OffScreenTarget());
    _subscriptions.Observe(_interactor, this);
}

void SendParcelStep::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    Finish(PrisonersTaskStepStatus::Cancelled);
}

void SendParcelStep::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                              IInteractableObject& target) {
    // A transfer to any other target changes nothing: the step goes on and the box stays marked.
    if (&target == &_postBox) Finish();
}
