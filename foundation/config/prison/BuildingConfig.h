/// Something that can be built: its saved id, its price and how it is shown.
#pragma once

#include <string>

#include "platform/core/NamedEnum.h"
#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;

NAMED_ENUM(BuildingsType, Purchasing, Cell, Kitchen, Workshop, Bar);

struct BuildingConfig {
    std::string id;
    Sprite icon;
    LocalizedString buildingPinText;
    LocalizedString localizedName;
    /// For log lines.
    std::string name;
    int price = 0;
    BuildingsType type = BuildingsType::Purchasing;

    /// The pin text, or failing that the name.
    const LocalizedString& Label() const { return buildingPinText.IsEmpty() ? localizedName : buildingPinText; }

    void Members(JsonMembers& member);
};
