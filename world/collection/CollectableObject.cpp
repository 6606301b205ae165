/*
 * Decides whether an object may be collected and tells its observers when that, or its room,
 * changes. Both the pickable's state and the movement tracker feed the same test, `IsLeftLying`,
 * which a subclass may narrow. Watching must be started before either reaches it, and stopping it
 * withdraws the permission.
 */
#include "world/collection/CollectableObject.h"

void CollectableObject::PickableObjectStateChanged(PickableObject& object, CollectableObjectState state) {
    // Or a room that it once lay in would count as its room wherever it is dropped.
    if (state != CollectableObjectState::Leaved) object.movementTracker->ForgetHeldRooms();
    SetCanCollect(IsLeftLying());
}

void CollectableObject::MovementTrackerOnRoomChanged(MovementTracker&, PrisonRoom& room) {
    if (_currentRoom != &room) {
        _currentRoom = &room;
        _observator.Notify(&ICollectableObjectObserver::OnCollectableObjectRoomChanged, *this, _currentRoom);
    }
    // Asked again on a change of room because a subclass may let the answer depend on the room.
    SetCanCollect(IsLeftLying());
}

PickableObject& CollectableObject::Pickable() const {
    return Node().Get<PickableObject>();
}

void CollectableObject::StartWatching(PrisonRoom* defaultRoom) {
    MovementTracker& tracker = *Pickable().movementTracker;
    _defaultRoom = defaultRoom;
    // A second start without a stop between them renews the rooms but does not subscribe twice.
    if (!std::exchange(_isWatching, true)) {
        Pickable().AddStateObserver(this);
        tracker.AddObserver(this);
    }
    tracker.ForgetHeldRooms();
    if (defaultRoom) tracker.Init(*defaultRoom);
    // A reused object's tracker says nothing when its room is the one it had.
    _currentRoom = tracker.CurrentRoom();
}

void CollectableObject::StopWatching() {
    _isWatching = false;
    // Comes first, so that observers hear that the object is no longer to be collected.
    SetCanCollect(false);
    Pickable().RemoveStateObserver(this);
    Pickable().movementTracker->RemoveObserver(this);
}

bool CollectableObject::IsLeftLying() const {
    return Pickable().CurrentState() == CollectableObjectState::Leaved;
}

void CollectableObject::SetCanCollect(bool canCollect) {
    // The new value is stored before the notice goes out, so an observer that asks `CanCollect`
    // gets it.
    if (std::exchange(_canCollect, canCollect) == canCollect) return;
    _observator.Notify(&ICollectableObjectObserver::OnCollectableObjectCanCollectChanged, *this, canCollect);
}
