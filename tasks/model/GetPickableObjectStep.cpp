/*
 * Completes when the player begins to pick an object of the target class, or has one in his hands
 * at the first start. Both ways go through IsObjectRequired, so they agree on what counts.
 */
#include "tasks/model/GetPickableObjectStep.h"

#include <utility>

#include "player/interaction/PlayerObjectsInteractor.h"
#include "player/objects/PickableObject.h"
#include "ui/markers/OffScreenTarget.h"

GetPickableObjectStep::GetPickableObjectStep(LocalizedString title, SubtaskType taskType, OffScreenTarget* marker,
                                             std::type_index targetObjectType, PlayerObjectsInteractor& interactor)
    : PrisonTaskStep(std::move(title), taskType, marker),
      _targetObjectType(targetObjectType),
      _interactor(interactor) {}

void GetPickableObjectStep::StartStep() {
    // A restart comes from inside a drop or a hand-over, while the object still counts as being in his hands.
    const PickableObject* inHands = std::exchange(_wasStarted, true) ? nullptr : _interactor.ObjectInHands();
    // Returning before the subscription means that a step finished here never starts to listen.
    if (inHands && IsObjectRequired(*inHands)) return Finish();
    _subscriptions.Observe(_interactor, this);
}

bool GetPickableObjectStep::IsObjectRequired(const PickableObject& object) const {
    // For a polymorphic class, typeid of a reference gives the real class of the object, so an
    // object of a class derived from the target does not match.
    return _targetObjectType == typeid(object);
}

void GetPickableObjectStep::PlayerObjectsInteractorStartedObjectPicking(PlayerObjectsInteractor&,
                                                                        PickableObject& object) {
    if (IsObjectRequired(object)) Finish();
}
