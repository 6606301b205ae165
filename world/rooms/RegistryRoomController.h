/// The registry, where prisoners arrive in the holding cell and leave by the exit door.
#pragma once

#include "world/rooms/PrisonerRoom.h"

class BoxCollider;
class DoorAutoclose;
class QueueController;

// Adds the spawn area, the doors and the line to the common prisoner room. The room's Areas()
// lists the way to the yard, not the way to the exit.
class RegistryRoomController final : public PrisonerRoom {
public:
    // GetRandomSpawnPoint picks its points inside this box.
    Required<BoxCollider> spawnArea{"spawnArea"};
    Required<::Door> registryDoor{"registryDoor"};
    Required<::Door> securityDoor{"securityDoor"};
    // Barred through its locker as soon as the room is created.
    Required<::Door> exitDoor{"exitDoor"};
    Required<::Door> cellDoor{"cellDoor"};
    Required<DoorAutoclose> cellDoorAutoClose{"cellDoorAutoClose"};
    // Left out of Areas(), so code that needs it must ask for it by its getter.
    Required<PrisonersCollectionArea> toExitIdleContext{"toExitIdleContext"};
    Ref<SceneObject> wayPointContainer;
    // The sole entry in Areas() once Init has run.
    Required<PrisonersCollectionArea> toYardCollectionArea{"toYardCollectionArea"};
    Required<::QueueController> queueController{"queueController"};

    PrisonersCollectionArea& ToExitIdleContext() const { return *toExitIdleContext; }
    ::Door& ExitDoor() const { return *exitDoor; }
    DoorAutoclose& CellDoorAutoClose() const { return *cellDoorAutoClose; }
    ::Door& CellDoor() const { return *cellDoor; }
    // Given as a pointer, unlike the doors and areas, so allow for null.
    SceneObject* WayPointContainer() const { return wayPointContainer; }
    ::Door& RegistryDoor() const { return *registryDoor; }
    ::Door& SecurityDoor() const { return *securityDoor; }
    PrisonersCollectionArea& ToYardCollectionArea() const { return *toYardCollectionArea; }
    ::QueueController& QueueController() const { return *queueController; }

    // Each call draws anew and doesn't check whether someone already stands there.
    Vec3 GetRandomSpawnPoint() const;

protected:
    void WhenCreated() override;
    void SetupAreas() override;
};
