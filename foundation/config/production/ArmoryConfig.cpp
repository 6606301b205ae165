/*
 * Reads the weapons of the armory and looks them up by id. No two may share an id, since
 * FindWeapon reaches only the first.
 */
#include "foundation/config/production/ArmoryConfig.h"

#include "foundation/config/Configs.h"
#include "foundation/extensions/ListExtensions.h"

void WeaponConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "id", id);
    member("armoryPrefab", armoryPrefab);
    member.Check("armoryPrefab", !armoryPrefab.Name().empty(), "must name a template");
    member("handPrefab", handPrefab);
    member.Check("handPrefab", !handPrefab.Name().empty(), "must name a template");
    member("rotation", rotation);
    member("position", position);
    member("icon", icon);
    member("title", title);
    member("description", description);
    member("pickUpCommandLabel", pickUpCommandLabel);
    member("unlockCommandLabel", unlockCommandLabel);
}

const WeaponConfig* ArmoryConfig::FindWeapon(const std::string& id) const {
    // Points into weapons, so the result holds only while that vector stays unchanged.
    return ListExtensions::FindBy(weapons, &WeaponConfig::id, id);
}

void ArmoryConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "weapons", weapons);
    // Taken by reference because the check compares addresses: if entries 0 and 2 share an id, the
    // lookup for entry 2 returns entry 0 and the check fails.
    for (const WeaponConfig& weapon : weapons) {
        member.Check("weapons", FindWeapon(weapon.id) == &weapon, "repeats the id \"" + weapon.id + "\"");
    }
}
