/*
 * Runs the rooms and the parts that can be built in them. Building a part reports it to its room,
 * which announces the part's objects and from then on counts its needs among its own.
 */
#include "devtools/bench/BenchRoom.h"

#include "foundation/config/prison/PrisonRoomConfig.h"
#include "needs/contracts/INeedSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/core/Lists.h"

namespace Prototypes::Needs::Scripts {

void RoomBuilding::Init() {
    buildingLabel->SetText(buildingName);
    // Goes through Build, so a part that stands from the start is reported like one built later.
    if (builtAtStart) Build();
}

void RoomBuilding::Build() {
    _isBuilt = true;
    closeLabel->SetActive(false);
    buildButton->Node().SetActive(false);
    OnBuildingBuilt(*this);
}

void Room::Init() {
    roomLabel->SetText(roomName);
    for (RoomBuilding* building : buildings) {
        // Must precede Init, which may build the part at once; its objects would otherwise go
        // unannounced.
        building->OnBuildingBuilt += {this, &Room::Announce};
        building->Init();
    }
    Announce(*this);
}

SceneObject& Room::GetContainerForNeed(std::optional<PrisonerNeed> need) const {
    for (const RoomBuilding* building : buildings) {
        // The first built part that serves the need wins; without a need or a match the room's own
        // container is used.
        if (need && building->IsBuilt() && Contains(building->needs, need->needType)) return *building->container;
    }
    return *container;
}

int Room::UnitsInRoom() const {
    return Count(_units);
}

std::vector<NeedsTypes> Room::GetNeeds() const {
    std::vector<NeedsTypes> needs = config->roomAvailableNeeds;
    for (const RoomBuilding* building : buildings) {
        if (building->IsBuilt()) needs.insert(needs.end(), building->needs.begin(), building->needs.end());
    }
    return needs;
}

void Room::AddUnit(INeedSource& unit) {
    // A unit is held once, so UnitsInRoom stays right and one RemoveUnit is enough.
    if (!Contains(_units, &unit)) _units.emplace_back(unit);
}

void Room::RemoveUnit(INeedSource& unit) {
    RemoveFirst(_units, &unit);
}

void Room::Announce(const RoomObjects& objects) {
    for (const std::string& name : objects.roomObjects) OnRoomObjectsAdded(roomName, name);
    for (SingleNeedObject* object : objects.singleObjects) OnSingleRoomObjectsAdded(roomName, *object);
}

} // namespace Prototypes::Needs::Scripts
