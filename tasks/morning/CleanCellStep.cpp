/*
 * Guides the player from the cleaning tools to the prisoner and finishes when the tools are handed
 * over. The marker follows the player's hands: it starts on the tools, moves to the prisoner when
 * tools are picked up, and returns when something is dropped or handed over without completing the
 * step. These changes arrive through the subscription to the player's interactor that StartStep
 * makes.
 */
#include "tasks/morning/CleanCellStep.h"

#include <utility>

#include "characters/interaction/PrisonerInteractor.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/CleanUpTools.h"
#include "player/objects/PickableObject.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/cells/Cell.h"
#include "world/cells/TrashController.h"

CleanCellStep::CleanCellStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* toolsMarker,
                             Prisoner& prisoner, PlayerObjectsInteractor& interactor)
    : PrisonTaskStep(std::move(title), taskType, toolsMarker),
      _prisoner(prisoner),
      _cleanUpToolOffScreenTarget(toolsMarker),
      _interactor(interactor) {
    // Runs at construction and not in StartStep, so the trash is active even before the step
    // starts.
    prisoner.Cell().TrashController().SetTrashesActive();
}

void CleanCellStep::StartStep() {
    SetOffscreenTarget(_cleanUpToolOffScreenTarget);
    _subscriptions.Observe(_interactor, this);
    // Tools that the player already holds will cause no new pick-up report, so the handler is
    // called by hand. It has to come after the marker is set to the tools, or that would overwrite
    // the mark on the prisoner.
    if (PickableObject* held = _interactor.ObjectInHands())
        PlayerObjectsInteractorStartedObjectPicking(_interactor, *held);
}

// The pointer form of the cast gives null for any other kind of object, and accepts classes
// derived from CleanUpTools.
bool CleanCellStep::IsObjectRequired(const PickableObject& object) const {
    return dynamic_cast<const CleanUpTools*>(&object) != nullptr;
}

void CleanCellStep::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject& object) {
    if (IsObjectRequired(object)) MarkReceiver(*_prisoner);
}

void CleanCellStep::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    SetOffscreenTarget(_cleanUpToolOffScreenTarget);
}

void CleanCellStep::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject& object,
                                                             IInteractableObject& target) {
    // He also takes a hat or glasses.
    if (&target == &_prisoner->Interactor() && IsObjectRequired(object)) return Finish();
    // Reached when the prisoner gets a hat, and also when the tools go to somebody else. In both
    // cases the step stays open.
    SetOffscreenTarget(_cleanUpToolOffScreenTarget);
}
