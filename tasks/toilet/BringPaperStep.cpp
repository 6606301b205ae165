/*
 * Follows one delivery of toilet paper and then the prisoner's way into his cell. First the
 * player's interactor moves the marker between shelf and prisoner. Once the prisoner reports the
 * paper, that subscription is dropped and the cell door takes over. The step ends on his own
 * reports: done when he comes to the toilet, failed when he gives up.
 */
#include "tasks/toilet/BringPaperStep.h"

#include <utility>

#include "characters/behavior/PrisonerBehaviorEvent.h"
#include "characters/interaction/PrisonerInteractor.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "player/objects/Supplies.h"
#include "tasks/toilet/ToiletEvents.h"
#include "ui/markers/OffScreenTarget.h"
#include "world/cells/Cell.h"

BringPaperStep::BringPaperStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* shelfMarker,
                               Prisoner& prisoner, PlayerObjectsInteractor& interactor)
    : PrisonTaskStep(std::move(title), taskType, shelfMarker),
      _prisoner(prisoner),
      _shelfOffScreenTarget(shelfMarker),
      _interactor(interactor) {}

void BringPaperStep::StartStep() {
    _subscriptions.Observe(_interactor, this);
    _subscriptions.ObserveBehavior(*_prisoner, this);
    // Treats an object already in hand as if it were being picked now. Anything but paper leaves
    // the shelf marked.
    if (PickableObject* held = _interactor.ObjectInHands())
        PlayerObjectsInteractorStartedObjectPicking(_interactor, *held);
}

bool BringPaperStep::IsObjectRequired(const PickableObject& object) const {
    return dynamic_cast<const Paper*>(&object) != nullptr;
}

// Moves the marker when the picking starts, without waiting for the object to reach the hand.
void BringPaperStep::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&, PickableObject& object) {
    if (IsObjectRequired(object)) MarkReceiver(*_prisoner);
}

void BringPaperStep::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    // Applies to any object, because after a drop the hands hold no paper.
    SetOffscreenTarget(_shelfOffScreenTarget);
}

void BringPaperStep::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                              IInteractableObject& target) {
    // Paper given to somebody else means a new trip to the shelf. If he is the receiver, the
    // marker is left to his own report.
    if (&target != &_prisoner->Interactor()) SetOffscreenTarget(_shelfOffScreenTarget);
}

void BringPaperStep::BehaviorControllerSentEvent(PrisonerBehaviorController&, const IBehaviorEvent& event) {
    if (event.As<PrisonerReceivedPaperEvent>()) {
        // From here on only his door matters, whatever else the player carries about.
        _subscriptions.Drop(&_interactor);
        Cell& cell = _prisoner->Cell();
        _subscriptions.Listen(cell, cell.OnToggle, {this, [this, &cell] { MarkIfClosed(cell); }});
        // Checked once by hand, since a door that is closed already sends no toggle.
        MarkIfClosed(cell);
    } else if (event.As<PrisonerCameToToilet>()) {
        // Clears any mark left on the door or on him before the step ends.
        SetOffscreenTarget(nullptr);
        Finish();
    } else if (event.As<PrisonerSkippedToiletEvent>()) {
        // Without this the step would stay open, waiting for a prisoner who is no longer coming.
        Finish(PrisonersTaskStepStatus::Failed);
    }
}
