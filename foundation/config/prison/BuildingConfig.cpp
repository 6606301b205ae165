/*
 * Reads one building, insisting on an id and a price within bounds.
 */
#include "foundation/config/prison/BuildingConfig.h"

#include "foundation/config/Configs.h"

void BuildingConfig::Members(JsonMembers& member) {
    // Prison assets list their buildings by this id, and Configs::Find compares against it.
    Configs::ReadNonEmpty(member, "id", id);
    member("icon", icon);
    member("buildingPinText", buildingPinText);
    member("localizedName", localizedName);
    member("name", name);
    // A price of 0 is accepted.
    Configs::ReadBounded(member, "price", price, 0, Configs::Most::Money);
    member("type", type);
}
