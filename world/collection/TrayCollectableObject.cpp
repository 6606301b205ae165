/*
 * Counts a tray as left lying only outside its default room.
 */
#include "world/collection/TrayCollectableObject.h"

bool TrayCollectableObject::IsLeftLying() const {
    return PoolableCollectableObject::IsLeftLying() && CurrentRoom() != DefaultRoom();
}
