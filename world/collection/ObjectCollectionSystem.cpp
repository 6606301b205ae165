/*
 * Keeps a list of objects that lie in another room than the player and collects them once the
 * player does not notice them. Changes of the player's room, an object's room or its permission
 * lead to `Review`, which alone adds to the waiting list. Each frame then tests only those that
 * wait, by distance and by angle. `Init` must come before any review, as the player's tracker is
 * read there.
 */
#include "world/collection/ObjectCollectionSystem.h"

#include "foundation/logging/DTDebug.h"
#include "world/rooms/PrisonRoom.h"

namespace {

void Trace(const std::string& message) {
    DTDebug::Log(message, DTLogLayers::CollectableObjectsSystem);
}

} // namespace

void ObjectCollectionSystem::Init(MovementTracker& playerMovementTracker) {
    _player = &playerMovementTracker;
    _player->AddObserver(this);
}

void ObjectCollectionSystem::AddObject(CollectableObject& object) {
    // Being its observer already marks the object as registered, so a second call adds no
    // duplicate.
    if (object.HasObserver(this)) return;
    object.AddObserver(this);
    _objects.emplace_back(object);
}

void ObjectCollectionSystem::RemoveObject(CollectableObject& object) {
    RemoveFirst(_objects, &object);
    RemoveFirst(_waitingToDestroyWishObjects, &object);
    object.RemoveObserverIfPresent(this);
}

void ObjectCollectionSystem::MovementTrackerOnRoomChanged(MovementTracker&, PrisonRoom& room) {
    Trace("Player room changed to : " + room.Node().Name());
    RemoveGone(_objects);
    for (CollectableObject* object : _objects) Review(*object);
}

// The flag is not needed, because `Review` reads the object's present state.
void ObjectCollectionSystem::OnCollectableObjectCanCollectChanged(CollectableObject& object, bool) {
    Review(object);
}

void ObjectCollectionSystem::OnCollectableObjectRoomChanged(CollectableObject& object, PrisonRoom*) {
    Review(object);
}

void ObjectCollectionSystem::EachFrame(float) {
    if (_waitingToDestroyWishObjects.empty()) return;
    RemoveGone(_waitingToDestroyWishObjects);
    // Collecting one object changes the list, and may collect others: the food on a tray.
    for (const auto waiting = _waitingToDestroyWishObjects; CollectableObject * object : waiting) {
        // Asked again for each object, since an earlier one in this loop may have collected it
        // along with itself.
        if (!object->CanCollect() || IsNoticedByPlayer(*object)) continue;
        Trace(object->Node().Name() + " collected");
        object->Collect();
    }
}

void ObjectCollectionSystem::Review(CollectableObject& object) {
    const bool shouldWait = object.CanCollect() && object.CurrentRoom() != _player->CurrentRoom();
    // Nothing to do when the list already agrees, so an object is never entered twice.
    if (shouldWait == Contains(_waitingToDestroyWishObjects, &object)) return;
    if (shouldWait) {
        _waitingToDestroyWishObjects.emplace_back(object);
    } else {
        RemoveFirst(_waitingToDestroyWishObjects, &object);
    }
    Trace(object.Node().Name() + (shouldWait ? " waiting for collect" : " stop waiting"));
}

bool ObjectCollectionSystem::IsNoticedByPlayer(const CollectableObject& object) const {
    const Vec3 offset = object.Node().Position() - _player->Node().Position();
    // By the default values an object 4 metres behind the player is noticed, as is one 8 metres
    // away at 50 degrees, but not one 8 metres away at 90. Height counts for the distance but not
    // for the angle.
    return glm::length(offset) <= distanceToReturnWishObject ||
           Math::Angle(Math::Flat(_player->Node().Forward()), Math::Flat(offset)) <= luckAtWishObjectAngel;
}
