/*
 * Holds the look of each resource's counter and finds it by type. Members demands exactly one
 * record per type, so once its checks pass, GetData finds one for each named resource.
 */
#include "foundation/config/views/ResourceViewConfig.h"

#include <algorithm>

#include <fmt/core.h>

#include "foundation/extensions/ListExtensions.h"
#include "platform/storage/JsonRecord.h"

void ResourceViewData::Members(JsonMembers& member) {
    member("type", type);
    member("icon", icon);
    member("textColor", textColor);
    member("enableOutline", enableOutline);
    member("outlineColor", outlineColor);
    member("outlineThickness", outlineThickness);
}

const ResourceViewData* ResourceViewConfig::GetData(ResourceType type) const {
    // Points into resourceViewData, so a later change to that vector may leave the result
    // dangling.
    return ListExtensions::FindBy(resourceViewData, &ResourceViewData::type, type);
}

void ResourceViewConfig::Members(JsonMembers& member) {
    member("resourceViewData", resourceViewData);
    // Every counter is drawn from its resource's look.
    for (const ResourceType type : EnumValues<ResourceType>()) {
        // Counting catches repeats as well as gaps: two records for Wood give 2, which fails the
        // check and appears in its message.
        const auto count = std::ranges::count(resourceViewData, type, &ResourceViewData::type);
        member.Check("resourceViewData", count == 1,
                     fmt::format("must hold one record of type {}, but holds {}", EnumName(type), count));
    }
}
