/// The weapons of the armory.
#pragma once

#include <string>
#include <vector>

#include "platform/pictures/Sprite.h"
#include "platform/scene/Template.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;

struct WeaponConfig {
    std::string id;
    /// An `ArmoryWeapon`, for the stand.
    Template armoryPrefab;
    /// A `Weapon`, for the hand.
    Template handPrefab;
    /// The pose in the hand; the rotation is in degrees.
    Vec3 rotation{0};
    Vec3 position{0};
    Sprite icon;
    LocalizedString title;
    LocalizedString description;
    LocalizedString pickUpCommandLabel;
    LocalizedString unlockCommandLabel;

    void Members(JsonMembers& member);
};

struct ArmoryConfig {
    /// A new player holds the first.
    std::vector<WeaponConfig> weapons;

    /// Null for an unknown id.
    const WeaponConfig* FindWeapon(const std::string& id) const;
    void Members(JsonMembers& member);
};
