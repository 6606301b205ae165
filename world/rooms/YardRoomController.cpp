/*
 * Lists the yard's four exits: cells, kitchen, registry and workshop.
 */
#include "world/rooms/YardRoomController.h"

void YardRoomController::SetupAreas() {
    _areas = {toCellCollectionArea, toKitchenCollectionArea, toRegistryCollectionArea, toWorkshopCollectionArea};
}
