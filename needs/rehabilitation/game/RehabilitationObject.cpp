#include "needs/rehabilitation/game/RehabilitationObject.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/scene/Scene.h"
#include "world/collection/CollectableObject.h"
#include "world/doors/Door.h"
#include "world/doors/DoorAutoclose.h"
#include "world/doors/Locker.h"

namespace Rehabilitation {

void RehabilitationObject::WhenCreated() {
    door->AddObserver(this);
}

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
    // Shut during the lesson, it is locked now without moving.
    if (!door->IsOpen()) ReturnWhatIsLeft();
}

void RehabilitationObject::OnDoorStatusChanged(::Door&, bool isOpen) {
    // Nobody can open the room again until the next lesson: what the player put down in it would be lost to him, and
    // a task that needs it would wait for good.
    if (!isOpen && !door->Locker().CanOpen()) ReturnWhatIsLeft();
}

void RehabilitationObject::ReturnWhatIsLeft() {
    for (CollectableObject* object : Scene::FindAll<CollectableObject>()) {
        if (object->CanCollect() && area.Contains(object->Node().Position())) object->Collect();
    }
}

SceneObject* RehabilitationObject::GetFreeSeatTransform() {
    return _freeWaitingPoints.empty() ? nullptr : EnumerableExtensions::RemoveRandomObject(_freeWaitingPoints);
}

} // namespace Rehabilitation
