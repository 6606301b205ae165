/*
 * Draws onlooker places at random without repeats, refilling the free list once it empties.
 */
#include "world/places/CombatArea.h"

Vec3 CombatArea::GetFreeViewerPosition() {
    if (_freeViewerPositions.IsEmpty()) SetViewerPositionsFree();
    const SceneObject* place = _freeViewerPositions.TakeRandom();
    return (place ? *place : Node()).Position();
}
