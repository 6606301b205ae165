/// The pictures that the television shows.
#pragma once

#include <vector>

#include "platform/rendering/Material.h"

class JsonMembers;

struct MediaConfig {
    std::string id;
    std::vector<Material> materials;

    void Members(JsonMembers& member);
};
