/// The picture of each object that a prisoner can ask for.
#pragma once

#include <vector>

#include "platform/pictures/Sprite.h"

class JsonMembers;
enum class ActionTaskType;
enum class ExpectedObject;

struct ExpectedObjectSpriteData {
    ExpectedObject type{};
    Sprite sprite;

    void Members(JsonMembers& member);
};

struct ActivitySpritesConfig {
    std::vector<ExpectedObjectSpriteData> expectedObjectsSpriteData;

    /// Empty when it has none.
    Sprite GetSprite(ExpectedObject type) const;
    /// Throws `std::out_of_range` for the parcel, the telephone and the darts.
    Sprite GetSpriteForActionTaskType(ActionTaskType actionTaskType) const;
    void Members(JsonMembers& member);
};
