#include "ui/rewards/GUIResourceView.h"

#include "foundation/config/views/ResourceViewConfig.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"

namespace Resource {

void GUIResourceView::SetType(ResourceType type) {
    _type = type;
    ApplyConfig();
}

void GUIResourceView::SetCount(int count) {
    label->SetNumber(count);
}

void GUIResourceView::ApplyConfig() {
    const ResourceViewData* data = config->GetData(_type.value_or(resourceType));
    if (!data) return;
    icon->SetSprite(data->icon);
    label->SetColor(data->textColor);

    // The thickness is that of both sides together, as a share of the type's size.
    TextStyle style = label->Style();
    style.outlineColor = data->enableOutline ? data->outlineColor : Color::Clear();
    style.outlineWidth = data->enableOutline ? data->outlineThickness * style.size / 2 : 0;
    label->SetStyle(style);
}

} // namespace Resource
