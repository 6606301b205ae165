/*
 * Maps the stock and the machines' counts to JSON, and holds the stock to having an entry for each
 * `FactoryType`.
 */
#include "foundation/data/records/ResourcesData.h"

#include "foundation/data/SaveFiles.h"
#include "foundation/extensions/ListExtensions.h"

void ResourceData::Members(JsonMembers& member) {
    member("FactoryType", factoryType);
    SaveFiles::CountMember(member, "Count", count);
}

void FactoryData::Members(JsonMembers& member) {
    member("Id", id);
    SaveFiles::CountMember(member, "Count", count);
}

void ResourcesData::Members(JsonMembers& member) {
    member("Resources", resources);
    // Looks entries up by type, so their order is free. A list of Wood, Steal and Plastic fails
    // for want of Chip.
    for (FactoryType type : EnumValues<FactoryType>()) {
        member.Check("Resources", ListExtensions::FindBy(resources, &ResourceData::factoryType, type) != nullptr,
                     "has no " + EnumName(type));
    }
    member("FactoriesData", factoriesData);
}
