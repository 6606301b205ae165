/*
 * Sets up the canteen's trays, food views and tables, and finds tables with room for another
 * diner. The Init with arguments doesn't run the inherited Init, which fills the areas and needs a
 * call of its own.
 */
#include "world/rooms/KitchenRoomController.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "player/devices/FoodTableFoodView.h"
#include "world/kitchen/FoodTable.h"
#include "world/kitchen/Table.h"
#include "world/kitchen/TraysController.h"

OffScreenTarget* KitchenRoomController::OffScreenTarget() const {
    return roomDoor->OffScreenTarget();
}

OffScreenTarget* KitchenRoomController::TraysOffScreenTarget() const {
    return traysController->OffScreenTarget();
}

void KitchenRoomController::Init(GameObjectPool& pool, MovementTracker& playerMovementTracker) {
    traysController->Init(pool, *this, *roomDoor, playerMovementTracker);
    for (FoodTableFoodView* view : foodTable->FoodViews()) view->Node().SetActive(true);
    ActivateTables(tablesCount);
}

void KitchenRoomController::ActivateTables(int targetCount) {
    // The cap keeps the index in range: with 5 asked for and 4 placed, i ends at 3. Zero or less
    // switches nothing on.
    for (int i = 0; i < std::min(targetCount, Count(tables)); ++i) tables[i]->Node().SetActive(true);
}

Table* KitchenRoomController::GetFreeTable() const {
    std::vector<Table*> free = tables;
    // Filters a copy, so the room's own list keeps its full tables.
    std::erase_if(free, [](const Table* table) { return !table->Node().IsActiveSelf() || !table->HaveFreeSeat(); });
    return EnumerableExtensions::RandomObject(free);
}

void KitchenRoomController::SetupAreas() {
    _areas = {toYardIdleContext};
}
