/*
 * Gives spawn points for new arrivals and holds the exit shut at first.
 */
#include "world/rooms/RegistryRoomController.h"

#include "foundation/extensions/PhysicsExtensions.h"
#include "world/doors/Door.h"
#include "world/doors/Locker.h"

Vec3 RegistryRoomController::GetRandomSpawnPoint() const {
    return ColliderExtensions::GetRandomPointInsideCollider(*spawnArea);
}

void RegistryRoomController::WhenCreated() {
    // The exit can't be opened until its locker is told otherwise.
    exitDoor->Locker().SetCanOpen(false);
}

void RegistryRoomController::SetupAreas() {
    _areas = {toYardCollectionArea};
}
