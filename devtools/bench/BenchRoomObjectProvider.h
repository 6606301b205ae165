/// The bench's rooms and occupiable objects, as need generation sees them.
#pragma once

#include "devtools/bench/BenchRoom.h"
#include "needs/bindings/NeedObjects.h"
#include "needs/contracts/IRoomObjectProvider.h"

namespace Prototypes::Needs::Scripts {

class ObjectsSpawner;

class RoomObjectProvider final : public Component, public IRoomObjectProvider {
public:
    Required<Room> cellsRoom{"cellsRoom"};
    Required<Room> yardRoom{"yardRoom"};
    Required<Room> kitchenRoom{"kitchenRoom"};
    Required<Room> registryRoom{"registryRoom"};

    void Init(ObjectsSpawner& spawner);

    // Busy is tracked by need type alone, with no room in the key.
    bool IsNeedObjectBusy(NeedsTypes type) const override { return _needObjects.IsBusy(type); }
    void SetNeedObjectBusy(NeedsTypes type, bool isBusy) override { _needObjects.SetBusy(type, isBusy); }
    // Reads the rooms' needs on each call, so the answer can change as parts are built; null when
    // no room has the need.
    IRoom* GetRoomForNeed(NeedsTypes needType) const override;
    // Where a walk leads, as opposed to where a need is served.
    IRoom* GetTargetTransitRoom(NeedsTypes needType) const override;

private:
    void OnSingleObjectAdded(const std::string& roomName, SingleNeedObject& object);

    // Null until Init, which sets it before the rooms can announce objects that use it.
    ObjectsSpawner* _spawner = nullptr;
    NeedObjects _needObjects;
    std::vector<Room*> _allRooms;
};

} // namespace Prototypes::Needs::Scripts
