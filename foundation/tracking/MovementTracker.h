/// Knows which room a body is in, from the room volumes that it enters and leaves. It sits beside the collider.
#pragma once

#include "foundation/patterns/Observator.h"
#include "foundation/patterns/SlotList.h"
#include "platform/scene/Component.h"

class MovementTracker;
class PrisonRoom;

class IMovementTrackerObserver {
public:
    virtual ~IMovementTrackerObserver() = default;

    virtual void MovementTrackerOnRoomChanged(MovementTracker& /*tracker*/, PrisonRoom& /*room*/) {}
};

class MovementTracker final : public Component, public Observable<IMovementTrackerObserver> {
public:
    /// Holds the room as if the body had entered it, whether or not it ever does.
    void Init(PrisonRoom& defaultRoom);

    PrisonRoom* DefaultRoom() const { return _defaultRoom; }
    void SetDefaultRoom(PrisonRoom* room) { _defaultRoom = room; }
    /// The held room in the highest position, or the one left last. Null until the first is entered.
    PrisonRoom* CurrentRoom() const { return _currentRoom; }
    void SetCurrentRoom(PrisonRoom* room) { _currentRoom = room; }

    void OnRoomEnter(PrisonRoom& room);
    void OnRoomExit(PrisonRoom& room);
    /// For a body whose collider is switched off, which leaves no volume by itself. Its current room stays.
    void ForgetHeldRooms();

private:
    void UpdateCurrentRoom();

    PrisonRoom* _defaultRoom = nullptr;
    PrisonRoom* _currentRoom = nullptr;
    PrisonRoom* _lastRoom = nullptr;
    SlotList<PrisonRoom*> _rooms;
};
