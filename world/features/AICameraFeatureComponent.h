/// The cameras that open doors for the player. A bought room's door joins them when it is built.
#pragma once

#include "platform/scene/Component.h"

class BuildablePrisonRoom;
class DoorAutoOpen;

class AICameraFeatureComponent final : public Component {
public:
    /// Those of the rooms that are there from the start.
    std::vector<DoorAutoOpen*> doorsAutoOpens;
    std::vector<BuildablePrisonRoom*> buildableRooms;

    void Init();
    void SetFeatureActive(bool isActive);
    void AddDoorAutoOpen(DoorAutoOpen& doorAutoOpen);

private:
    void OnRoomBuilt(BuildablePrisonRoom& room);

    std::vector<DoorAutoOpen*> _managed;
    bool _isActive = true;
};
