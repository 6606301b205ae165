/*
 * Translates construction state into door state: being built unlocks the door through its Init,
 * while being unbuilt only stops the lock from opening.
 */
#include "world/construction/DoorBuildableObject.h"

#include "world/doors/Door.h"
#include "world/doors/Locker.h"

void DoorBuildableObject::SetInteractionData(const std::optional<BuildingInteractionData>& data) {
    door->Locker().SetInteractionData(data);
}

void DoorBuildableObject::SetAsBuilt(bool isBuilt, bool animated) {
    if (isBuilt) {
        door->Init(animated);
    } else {
        door->Locker().SetCanOpen(false);
    }
}
