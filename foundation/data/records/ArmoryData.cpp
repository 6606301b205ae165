/*
 * Maps the armory records to JSON names, where the root hands each weapon to its own `Members`.
 */
#include "foundation/data/records/ArmoryData.h"

#include "platform/storage/JsonRecord.h"

void ArmoryWeaponData::Members(JsonMembers& member) {
    member("Id", id);
    member("IsUnlocked", isUnlocked);
}

void ArmoryData::Members(JsonMembers& member) {
    member("CurrentWeaponId", currentWeaponId);
    member("Weapons", weapons);
}
