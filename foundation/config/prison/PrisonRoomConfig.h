/// The needs that prisoners may have in one room.
#pragma once

#include <string>
#include <vector>

class JsonMembers;
enum class NeedsTypes;

struct PrisonRoomConfig {
    std::string id;
    std::vector<NeedsTypes> roomAvailableNeeds;

    void Members(JsonMembers& member);
};
