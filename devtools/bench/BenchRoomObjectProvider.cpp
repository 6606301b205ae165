/*
 * Connects the rooms to the spawner and answers which room serves a need or is the goal of a walk.
 * Objects announced by a room flow to the spawner by name, and those for a single need are
 * registered here too.
 */
#include "devtools/bench/BenchRoomObjectProvider.h"

#include "devtools/bench/ObjectsSpawner.h"
#include "needs/bindings/SingleNeedObject.h"
#include "platform/core/Log.h"

namespace Prototypes::Needs::Scripts {

void RoomObjectProvider::Init(ObjectsSpawner& spawner) {
    _spawner = &spawner;
    // GetRoomForNeed takes the first match in this order. The registry room is left out, so it is
    // not offered for needs.
    _allRooms = {cellsRoom, yardRoom, kitchenRoom};
    for (Room* room : _allRooms) {
        room->OnRoomObjectsAdded += {&spawner, &ObjectsSpawner::AddRoomObject};
        room->OnSingleRoomObjectsAdded += {this, &RoomObjectProvider::OnSingleObjectAdded};
        // Comes after the subscriptions because a room announces its objects during Init.
        room->Init();
    }
}

IRoom* RoomObjectProvider::GetRoomForNeed(NeedsTypes needType) const {
    const auto room =
        std::ranges::find_if(_allRooms, [&](const Room* each) { return Contains(each->GetNeeds(), needType); });
    return room == _allRooms.end() ? nullptr : *room;
}

IRoom* RoomObjectProvider::GetTargetTransitRoom(NeedsTypes needType) const {
    switch (needType) {
        case NeedsTypes::TransitFromCellToYard:
        case NeedsTypes::TransitFormKitchenToYard: return yardRoom;
        case NeedsTypes::TransitFromYardToCell: return cellsRoom;
        case NeedsTypes::Eat: return kitchenRoom;
        // A null room tells the caller that the need has no walk of its own.
        default: return nullptr;
    }
}

void RoomObjectProvider::OnSingleObjectAdded(const std::string& roomName, SingleNeedObject& object) {
    _spawner->AddRoomObject(roomName, object.ObjectName());
    // A refused registration is just logged; the spawner has been given the name by then.
    if (!_needObjects.Register(object)) Log::Error("SingleNeedObject already registered: {}", object.ObjectName());
}

} // namespace Prototypes::Needs::Scripts
