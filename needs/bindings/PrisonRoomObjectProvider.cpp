/*
 * Answers need generation from two sources: a register of need objects, filled with rooms at
 * construction and open to later additions, and the prison controller's rooms, which are looked up
 * anew at each call.
 */
#include "needs/bindings/PrisonRoomObjectProvider.h"

#include "platform/core/Lists.h"
#include "world/rooms/CellsRoomController.h"
#include "world/rooms/KitchenRoomController.h"
#include "world/rooms/PrisonController.h"
#include "world/rooms/YardRoomController.h"

PrisonRoomObjectProvider::PrisonRoomObjectProvider(PrisonController& prisonController)
    : _prisonController(prisonController) {
    for (PrisonRoom* room : prisonController.AllRooms()) {
        if (auto* needObject = dynamic_cast<INeedObject*>(room)) RegisterNeedObject(*needObject);
    }
}

void PrisonRoomObjectProvider::RegisterNeedObject(INeedObject& needObject) {
    _needObjects.Register(needObject);
}

IRoom* PrisonRoomObjectProvider::GetRoomForNeed(NeedsTypes needType) const {
    for (PrisonRoom* room : _prisonController.AllRooms()) {
        // When several rooms offer the need, the order of AllRooms decides.
        if (Contains(room->GetNeeds(), needType)) return room;
    }
    return nullptr;
}

// A fixed mapping by destination, where GetRoomForNeed searches by offer. TransitFromYardToCell
// gives the cells room, and a need that is not listed gives null.
IRoom* PrisonRoomObjectProvider::GetTargetTransitRoom(NeedsTypes needType) const {
    switch (needType) {
        case NeedsTypes::TransitFromCellToYard:
        case NeedsTypes::TransitFormKitchenToYard:
        case NeedsTypes::TransitFromWorkshopToYard: return &_prisonController.YardRoomController();
        case NeedsTypes::TransitFromYardToCell: return &_prisonController.CellRoomController();
        case NeedsTypes::Eat: return &_prisonController.KitchenRoomController();
        default: return nullptr;
    }
}
