/*
 * Listens to an object's state and, only while that is `Leaved`, sets its own position in each
 * physics step to the target's plus the offset, which the target's rotation doesn't turn.
 */
#include "player/objects/FixedPositionTarget.h"

void FixedPositionTarget::WhenCreated() {
    pickableObject->AddStateObserver(this);
}

void FixedPositionTarget::PickableObjectStateChanged(PickableObject&, CollectableObjectState state) {
    _isActive = state == CollectableObjectState::Leaved;
}

void FixedPositionTarget::EachPhysicsStep(float) {
    if (_isActive) Node().SetPosition(target->Position() + offset);
}
