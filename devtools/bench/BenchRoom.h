/// The bench's rooms: panels that hold units, with parts that can be built and a place for rehabilitation.
#pragma once

#include <optional>

#include "needs/contracts/IFightLocation.h"
#include "needs/contracts/IRoom.h"
#include "needs/rehabilitation/IRehabilitationSource.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class Label;
class SingleNeedObject;
struct PrisonRoomConfig;

namespace Prototypes::Needs::Scripts {

/// What a room or a building brings with it.
struct RoomObjects {
    std::vector<std::string> roomObjects;
    std::vector<SingleNeedObject*> singleObjects;
};

class RoomBuilding final : public Component, public RoomObjects {
public:
    std::vector<NeedsTypes> needs;
    std::string buildingName;
    bool builtAtStart = false;
    Required<Label> buildingLabel{"buildingLabel"};
    Required<SceneObject> closeLabel{"closeLabel"};
    Required<Button> buildButton{"buildButton"};
    /// Where the units that are busy with its needs stand.
    Required<SceneObject> container{"container"};

    Event<RoomBuilding&> OnBuildingBuilt;

    bool IsBuilt() const { return _isBuilt; }
    void Init();
    void Build();

private:
    bool _isBuilt = false;
};

class Room final : public Component, public IRoom, public IFightLocation, public RoomObjects {
public:
    std::string roomName;
    const PrisonRoomConfig* config = nullptr;
    std::vector<RoomBuilding*> buildings;
    Required<Label> roomLabel{"roomLabel"};
    Required<SceneObject> container{"container"};

    // Both with the room's name.
    Event<const std::string&, const std::string&> OnRoomObjectsAdded;
    Event<const std::string&, SingleNeedObject&> OnSingleRoomObjectsAdded;

    void Init();
    SceneObject& GetContainerForNeed(std::optional<PrisonerNeed> need) const;

    int UnitsInRoom() const override;
    std::vector<NeedsTypes> GetNeeds() const override;
    void AddUnit(INeedSource& unit) override;
    void RemoveUnit(INeedSource& unit) override;

private:
    void Announce(const RoomObjects& objects);

    std::vector<Ref<INeedSource>> _units;
};

class RehabilitationObject final : public Component, public IRehabilitationObject {
public:
    int id = 0;
    int unitsCount = 3;
    Required<SceneObject> unitsContainer{"unitsContainer"};
    Required<Room> objectRoom{"objectRoom"};

    int ID() const override { return id; }
    int UnitsCount() const override { return unitsCount; }
};

} // namespace Prototypes::Needs::Scripts
