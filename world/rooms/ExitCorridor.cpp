#include "world/rooms/ExitCorridor.h"

#include "PhysicsExtensions.h"

Vec3 ExitCorridor::GetRandomPoint() const {
    return ColliderExtensions::GetRandomPointInsideCollider(*waitingArea);
}
