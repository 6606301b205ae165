/*
 * Passes a room's state on to its door, locker and call button. The church also announces that it
 * is built, once its door has finished.
 */
#include "world/rooms/BuildablePrisonRoom.h"

#include "world/doors/Door.h"
#include "world/doors/Locker.h"
#include "world/furniture/AlarmButton.h"

void LockedPrisonRoom::SetInteractionData(const std::optional<BuildingInteractionData>& data) {
    door->Locker().SetInteractionData(data);
    // An empty optional makes the button available, and building data makes it unavailable.
    beepButton->SetAvailable(!data);
}

void LockedPrisonRoom::SetAsBuilt(bool isBuilt, bool animated) {
    door->SetLockedStatus(isBuilt, animated);
}

void ChurchRoomController::SetAsBuilt(bool isBuilt, bool animated) {
    if (isBuilt) {
        Unlock(animated);
    } else {
        BuildablePrisonRoom::SetAsBuilt(false, animated);
    }
}

Routine ChurchRoomController::Unlock(bool animated) {
    const Routine unlocking = door->SetLockedStatus(true, animated);
    // Holds the event back until the door's routine is over, so that those waiting for the room do
    // not hear of it during the animation.
    co_await unlocking;
    SendBuiltEvent(*this);
}
