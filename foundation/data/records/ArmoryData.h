/// The root of "ArmoryData.json".
#pragma once

#include <string>
#include <vector>

class JsonMembers;

struct ArmoryWeaponData {
    std::string id;
    bool isUnlocked = false;

    void Members(JsonMembers& member);
};

struct ArmoryData {
    std::string currentWeaponId;
    /// Every configured weapon but the current one.
    std::vector<ArmoryWeaponData> weapons;

    void Members(JsonMembers& member);
};
