/*
 * Picks random points inside the box collider that serves as waiting area.
 */
#include "world/rooms/ExitCorridor.h"

#include "foundation/extensions/PhysicsExtensions.h"

Vec3 ExitCorridor::GetRandomPoint() const {
    return ColliderExtensions::GetRandomPointInsideCollider(*waitingArea);
}
