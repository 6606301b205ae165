#include "world/rooms/RegistryRoomController.h"

#include "PhysicsExtensions.h"
#include "Door.h"
#include "Locker.h"

Vec3 RegistryRoomController::GetRandomSpawnPoint() const {
    return ColliderExtensions::GetRandomPointInsideCollider(*spawnArea);
}

void RegistryRoomController::WhenCreated() {
    exitDoor->Locker().SetCanOpen(false);
}

void RegistryRoomController::SetupAreas() {
    _areas = {toYardCollectionArea};
}
