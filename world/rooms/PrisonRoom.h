/// A room of the prison: its name, door and exits, and the needs that it offers.
#pragma once

#include "needs/contracts/INeedsProvider.h"
#include "needs/contracts/IRoom.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"
#include "platform/text/LocalizedString.h"

class Door;
class PrisonersCollectionArea;
struct PrisonRoomConfig;

class PrisonRoom : public Component, public IRoom, public INeedsProvider {
public:
    LocalizedString roomName;
    /// Saved with the player's and the prisoners' positions.
    std::string roomId;
    Ref<SceneObject> playerStartPoint;
    const PrisonRoomConfig* roomConfig = nullptr;
    /// Objects that may carry a facility whose needs the room offers once it is built.
    std::vector<SceneObject*> roomBuildableObjects;
    Required<::Door> door{"door"};

    const LocalizedString& RoomName() const { return roomName; }
    const std::string& RoomId() const { return roomId; }
    SceneObject* PlayerStartPoint() const { return playerStartPoint; }
    ::Door& Door() const { return *door; }
    /// The exits. Empty in a room that is never initialised.
    const std::vector<PrisonersCollectionArea*>& Areas() const { return _areas; }

    virtual void Init();
    std::vector<IBuildableNeedsProvider*> GetActiveBuildings() const;

    /// The configured needs alone.
    std::vector<NeedsTypes> GetAvailableNeeds() const override;
    /// The configured needs, then those of each built facility.
    std::vector<NeedsTypes> GetNeeds() const override;
    int UnitsInRoom() const override { return 0; }
    void AddUnit(INeedSource& /*unit*/) override {}
    void RemoveUnit(INeedSource& /*unit*/) override {}

protected:
    virtual void SetupAreas() {}

    std::vector<PrisonersCollectionArea*> _areas;

private:
    std::vector<IBuildableNeedsProvider*> _buildableNeedsProviders;
};
