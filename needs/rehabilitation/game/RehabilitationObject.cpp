#include "needs/rehabilitation/game/RehabilitationObject.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "world/doors/Door.h"
#include "world/doors/DoorAutoclose.h"
#include "world/doors/Locker.h"

namespace Rehabilitation {

void RehabilitationObject::ActivateObject() {
    _freeWaitingPoints = seats;
    doorAutoclose->SetEnabled(false);
    door->Locker().SetCanOpen(true);
    door->Locker().SetKeepOpen(true);
}

void RehabilitationObject::DeactivateObject() {
    door->Locker().SetCanOpen(false);
    doorAutoclose->SetEnabled(true);
    doorAutoclose->TryStartTimer();
}

SceneObject* RehabilitationObject::GetFreeSeatTransform() {
    return _freeWaitingPoints.empty() ? nullptr : EnumerableExtensions::RemoveRandomObject(_freeWaitingPoints);
}

} // namespace Rehabilitation
