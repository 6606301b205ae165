/// One mini-game: the objects to find and those that distract from them.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;

struct MiniGameConfig {
    std::string id;
    int correctObjectsCount = 0;
    std::vector<Template> correctObjects;
    std::vector<Template> otherObjects;
    LocalizedString gameLabel;
    LocalizedString descriptionLabel;
    /// How many of the game's places are used.
    int maxItemsCount = 0;

    void Members(JsonMembers& member);
};
