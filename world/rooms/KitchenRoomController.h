/// The canteen: its line, serving windows, trays, food and tables.
#pragma once

#include "world/construction/IPurchasablePrisonObjectHandler.h"
#include "world/rooms/PrisonerRoom.h"

class FoodTable;
class GameObjectPool;
class KitchenWindowsController;
class MovementTracker;
class OffScreenTarget;
class QueueController;
class Table;
class TraysController;

// Extends the common room with a second Init that takes the pool and the movement tracker. The
// room is also a purchasable object handler, but being bought changes nothing in it.
class KitchenRoomController final : public PrisonerRoom, public IPurchasablePrisonObjectHandler {
public:
    Required<::FoodTable> foodTable{"foodTable"};
    // In order of activation: a count of 3 switches on the entries 0, 1 and 2.
    std::vector<Table*> tables;
    Required<::TraysController> traysController{"traysController"};
    Required<::QueueController> queueController{"queueController"};
    Required<::Door> roomDoor{"roomDoor"};
    // SetupAreas leaves this one out, so Areas() doesn't report it.
    Required<PrisonersCollectionArea> toKitchenIdleContext{"toKitchenIdleContext"};
    // The single entry that SetupAreas puts into Areas().
    Required<PrisonersCollectionArea> toYardIdleContext{"toYardIdleContext"};
    Required<::Door> cageDoor{"cageDoor"};
    Required<::KitchenWindowsController> kitchenWindowsController{"kitchenWindowsController"};
    Required<SceneObject> cookChillingTransform{"cookChillingTransform"};
    // How many tables Init switches on. A value above the number of tables placed is harmless, as
    // ActivateTables caps it.
    int tablesCount = 3;

    ::QueueController& QueueController() const { return *queueController; }
    ::FoodTable& FoodTable() const { return *foodTable; }
    ::OffScreenTarget* OffScreenTarget() const;
    ::OffScreenTarget* TraysOffScreenTarget() const;
    PrisonersCollectionArea& ToKitchenIdleContext() const { return *toKitchenIdleContext; }
    PrisonersCollectionArea& ToYardIdleContext() const { return *toYardIdleContext; }
    ::Door& CageDoor() const { return *cageDoor; }
    ::TraysController& TraysController() const { return *traysController; }
    ::KitchenWindowsController& KitchenWindowsController() const { return *kitchenWindowsController; }
    SceneObject& CookChillingTransform() const { return *cookChillingTransform; }

    using PrisonerRoom::Init;
    // The using line above keeps the inherited Init() callable, since declaring this overload
    // would otherwise hide it.
    void Init(GameObjectPool& pool, MovementTracker& playerMovementTracker);
    /// Never switches a table off.
    void ActivateTables(int targetCount);
    /// A random table that is switched on and has a free seat, or null.
    Table* GetFreeTable() const;

    // Must exist because the interface asks for it; both arguments are ignored.
    void SetAsBuilt(bool /*isBuilt*/, bool /*animated*/) override {}

protected:
    void SetupAreas() override;
};
