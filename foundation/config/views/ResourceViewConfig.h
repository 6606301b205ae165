/// How the counter of each resource looks.
#pragma once

#include <vector>

#include "platform/core/NamedEnum.h"
#include "platform/math/Color.h"
#include "platform/pictures/Sprite.h"

class JsonMembers;

// Members walks all of these, so a new resource needs its own record in the config before the
// check passes.
NAMED_ENUM(ResourceType, Plastic, Chip, Metal, Wood, Money);

struct ResourceViewData {
    ResourceType type = ResourceType::Plastic;
    Sprite icon;
    Color textColor = Color::White();
    // The outline's colour and thickness are read even when this is false.
    bool enableOutline = false;
    Color outlineColor = Color::Black();
    float outlineThickness = 0.2f;

    void Members(JsonMembers& member);
};

struct ResourceViewConfig {
    std::vector<ResourceViewData> resourceViewData;

    /// Null when it has none.
    const ResourceViewData* GetData(ResourceType type) const;
    void Members(JsonMembers& member);
};
