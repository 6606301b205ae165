/*
 * Leads the player with a marker that points at the shelf until a fitting disc is in hand, and
 * then at the device. StartStep opens the device and begins to watch the player's hands; a
 * transfer into that device finishes the step, while a drop or any other transfer sends the marker
 * back to the shelf.
 */
#include "tasks/media/InsertDiscStep.h"

#include <utility>

#include "player/devices/DiscDevice.h"
#include "player/interaction/IInteractableObject.h"
#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/Disc.h"
#include "player/objects/PickableObject.h"
#include "world/inventory/Shelf.h"

InsertDiscStep::InsertDiscStep(LocalizedString title, SubtaskType taskType, PlayerObjectsInteractor& interactor,
                               DiscDevice& device, Shelf& shelf)
    : PrisonTaskStep(std::move(title), taskType), _interactor(interactor), _device(device), _shelf(shelf) {}

void InsertDiscStep::StartStep() {
    // Whoever sits down while a disc is going in or playing watches that one.
    if (_device.HasDisc()) return Finish();
    _device.Open();
    _subscriptions.Observe(_interactor, this);
    // The disc may have been picked up before the step began, and no event would tell of it now.
    SetOffscreenTarget(Fits(_interactor.PickedObject()) ? _device.offScreenTarget.Get() : _shelf.OffScreenTarget());
}

void InsertDiscStep::PlayerObjectsInteractorObjectPicked(PlayerObjectsInteractor&, PickableObject& object) {
    // Another object in hand leaves the marker where it was.
    if (Fits(&object)) SetOffscreenTarget(_device.offScreenTarget);
}

void InsertDiscStep::PlayerObjectsInteractorObjectDropped(PlayerObjectsInteractor&, PickableObject&) {
    SetOffscreenTarget(_shelf.OffScreenTarget());
}

void InsertDiscStep::PlayerObjectsInteractorObjectTransferred(PlayerObjectsInteractor&, PickableObject&,
                                                              IInteractableObject& target) {
    &target == &_device ? Finish() : SetOffscreenTarget(_shelf.OffScreenTarget());
}

bool InsertDiscStep::Fits(const PickableObject* object) const {
    const auto* disc = dynamic_cast<const Disc*>(object);
    return disc && disc->Type() == _device.discType;
}
