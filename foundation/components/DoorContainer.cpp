/*
 * Passes through the list in order; each entry must point to a door.
 */
#include "foundation/components/DoorContainer.h"

#include "world/doors/Door.h"

void DoorContainer::Init() {
    for (Door* door : doors) door->Setup();
}
