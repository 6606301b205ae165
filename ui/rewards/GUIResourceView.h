/// A resource's icon with a count, in that resource's colours.
#pragma once

#include <optional>

#include "platform/scene/Component.h"

class Image;
class Label;
enum class ResourceType;
struct ResourceViewConfig;

namespace Resource {

class GUIResourceView final : public Component {
public:
    Required<Image> icon{"icon"};
    Required<Label> label{"label"};
    const ResourceViewConfig* config = nullptr;
    ResourceType resourceType{};

    void SetType(ResourceType type);
    void SetCount(int count);

private:
    void ApplyConfig();

    std::optional<ResourceType> _type;
};

} // namespace Resource
