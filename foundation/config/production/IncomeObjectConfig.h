/// Something that earns money every day once it is unlocked.
#pragma once

#include <string>

#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;

struct IncomeObjectConfig {
    std::string id;
    int incomePerDay = 0;
    Sprite sprite;
    Sprite inactiveSprite;
    LocalizedString title;
    LocalizedString description;

    void Members(JsonMembers& member);
};
