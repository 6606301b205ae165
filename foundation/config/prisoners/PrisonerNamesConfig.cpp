/*
 * Reads a list of names, which must not be empty, and draws one of them at random.
 */
#include "foundation/config/prisoners/PrisonerNamesConfig.h"

#include "foundation/config/Configs.h"
#include "foundation/extensions/EnumerableExtensions.h"

LocalizedString PrisonerNamesConfig::GetRandomName() const {
    return EnumerableExtensions::RandomObject(names);
}

void PrisonerNamesConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "names", names);
}
