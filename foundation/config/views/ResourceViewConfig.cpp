#include "foundation/config/views/ResourceViewConfig.h"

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
    return ListExtensions::FindBy(resourceViewData, &ResourceViewData::type, type);
}

void ResourceViewConfig::Members(JsonMembers& member) {
    member("resourceViewData", resourceViewData);
}
