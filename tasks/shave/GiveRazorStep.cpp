/*
 * Guides the player with a marker through one delivery: to the razor while it lies about, to the
 * prisoner once it is in hand. The step listens to the player's interactor from its start and
 * finishes only when a razor is transferred to this very prisoner.
 */
#include "tasks/shave/GiveRazorStep.h"

#include <utility>

#include "characters/interaction/PrisonerInteractor.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"

GiveRazorStep::GiveRazorStep(LocalizedString title, SubtaskType taskType, Prisoner& prisoner, Razor& razor,
                             PlayerObjectsInteractor& interactor)
    : PrisonTaskStep(std::move(title), taskType), _prisoner(prisoner), _razor(razor), _interactor(interactor) {}

void GiveRazorStep::StartStep() {
    _subscriptions.Observe(_interactor, this);
    // The player may hold the razor already, and then no pick-up event would come to move the
    // marker.
    _interactor.PickedObject() == _razor ? MarkReceiver(*_prisoner) : SetOffscreenTarget(_razor->offScreenTarget);
}

void GiveRazorStep::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject& object) {
    // No marker while the razor is on its way to the hand; the picked event then marks the
    // prisoner.
    if (dynamic_cast<Razor*>(&object)) SetOffscreenTarget(nullptr);
}

void GiveRazorStep::PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor&, PickableObject& object) {
    if (dynamic_cast<Razor*>(&object)) MarkReceiver(*_prisoner);
}

void GiveRazorStep::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    // Whatever was dropped, the marker goes back to the razor.
    SetOffscreenTarget(_razor->offScreenTarget);
}

void GiveRazorStep::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject& object,
                                                             IInteractableObject& target) {
    // A razor handed to another target does not end the step.
    if (dynamic_cast<Razor*>(&object) && &target == &_prisoner->Interactor()) Finish();
}
