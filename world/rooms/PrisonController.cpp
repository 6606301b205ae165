/*
 * Gathers the rooms into ordered lists, starts some of them up and records facilities as they are
 * built. Init fills the lists that the lookups by id search, so it has to run before them.
 * TryAddBuilding sorts an object by its runtime type into the cell list or a slot, and tells the
 * observers about each facility except the vending machine and the refrigerator.
 */
#include "world/rooms/PrisonController.h"

#include "foundation/config/prison/BuildingConfig.h"
#include "world/cells/Cell.h"
#include "world/cells/CellNeedsBlocker.h"
#include "world/construction/Building.h"
#include "world/facilities/BarbellsCourt.h"
#include "world/facilities/BasketballCourt.h"
#include "world/facilities/DartsObject.h"
#include "world/facilities/HorizontalBarCourt.h"
#include "world/facilities/PostBox.h"
#include "world/facilities/PunchingBagsCourt.h"
#include "world/facilities/Telephones.h"
#include "world/facilities/VendingMachine.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/MediaRoomController.h"
#include "world/rooms/RegistryRoomController.h"
#include "world/rooms/SecurityRoomController.h"
#include "world/rooms/ShowerRoomController.h"
#include "world/rooms/WorkShopController.h"
#include "world/rooms/YardRoomController.h"

namespace {

// Fills the slot if the handler is a T and reports whether it did. For another type, or a null
// handler, the slot keeps its old value.
template <class T>
bool Store(IPurchasablePrisonObjectHandler* handler, T*& slot) {
    auto* facility = dynamic_cast<T*>(handler);
    if (facility) slot = facility;
    return facility != nullptr;
}

// The first match wins, so the order of the list decides between rooms that share an id. The kind
// only starts the text of the exception.
template <class Room>
Room& FindRoom(const std::vector<Room*>& rooms, const std::string& roomId, const char* kind) {
    for (Room* room : rooms) {
        if (room->RoomId() == roomId) return *room;
    }
    throw std::out_of_range(kind + roomId + " not expected");
}

} // namespace

void PrisonController::Init(NeedsSystem& needsSystem) {
    _prisonerRooms = {cellRoomController, yardRoomController, kitchenRoomController, registryRoomController};
    _prisonRooms = {cellRoomController,     yardRoomController,   kitchenRoomController, registryRoomController,
                    securityRoomController, showerRoomController, mediaRoomController};
    yardRoomController->Init();
    showerRoomController->Init();
    workShopController->Init();
    mediaRoomController->Init();
    // This overload sets up the areas. Trays and tables wait for the one that takes a pool.
    kitchenRoomController->Init();
    // Covers unbuilt cells too, so a cell bought later already has its blocker set up.
    for (Cell* cell : allCells) cell->NeedsBlocker().Init(needsSystem);
}

void PrisonController::TryAddBuilding(IPurchasablePrisonObjectHandler* handler) {
    using Observer = IPrisonControllerObserver;
    // The slot is written before the observers hear of it, so one that asks this controller for
    // the facility already gets it.
    const auto announce = [&](auto*& slot, auto method) {
        if (Store(handler, slot)) _observator.Notify(method, *this, *slot);
    };
    if (auto* cell = dynamic_cast<Cell*>(handler)) _cells.push_back(cell);
    Store(handler, _vendingMachine);
    Store(handler, _refrigerator);
    announce(_postBox, &Observer::PrisonControllerOnBuildPostBox);
    announce(_punchingBagsCourt, &Observer::PrisonControllerOnBuildPunchingBagsCourt);
    announce(_basketballCourt, &Observer::PrisonControllerOnBuildBasketballCourt);
    announce(_barbellsCourt, &Observer::PrisonControllerOnBuildBarbellsCourt);
    announce(_horizontalBarCourt, &Observer::PrisonControllerOnBuildHorizontalBarCourt);
    announce(_telephones, &Observer::PrisonControllerOnBuildTelephones);
    announce(_darts, &Observer::PrisonControllerOnBuildDarts);
}

Cell* PrisonController::GetCell(const std::string& cellId) const {
    for (Cell* cell : _cells) {
        if (cell->Building().Config().id == cellId) return cell;
    }
    return nullptr;
}

PrisonRoom& PrisonController::GetPrisonRoomByID(const std::string& roomId) const {
    // Tested before the search, so the kitchen's own entry in the list is never reached by its id.
    if (roomId == kitchenRoomController->RoomId()) return *yardRoomController;
    return FindRoom(_prisonRooms, roomId, "Prison Room with id ");
}

PrisonerRoom& PrisonController::GetPrisonerRoomByID(const std::string& roomId) const {
    if (roomId == kitchenRoomController->RoomId()) return *yardRoomController;
    return FindRoom(_prisonerRooms, roomId, "Prisoner Room with id ");
}
