/*
 * Labels the preview's buttons and listens for clicks only while they are enabled; as disabling
 * takes the handler off, enabling again does not add it twice.
 */
#include "devtools/clothes/GUISuitButton.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"

namespace Prototypes::Clothes::Scripts {

void GUISuitButton::SetLabel(const std::string& text) {
    label->SetText(text);
}

void GUISuitButton::WhenEnabled() {
    button->OnClick += {this, &GUISuitButton::OnButtonClick};
}

void GUISuitButton::WhenDisabled() {
    button->OnClick -= {this, &GUISuitButton::OnButtonClick};
}

void GUISuitCategoryButton::Init(BodyPartType category) {
    _category = category;
    SetLabel(EnumName(category));
}

void GUISuitSelector::Init(const std::string& value) {
    _value = value;
    SetLabel(GetSuffix(value));
}

std::string GUISuitSelector::GetSuffix(const std::string& id) {
    // The search starts at 1 to pass over the slot's own capital at 0; an id with no later capital
    // is shown whole.
    const std::size_t capital = id.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1);
    return capital == std::string::npos ? id : id.substr(capital);
}

} // namespace Prototypes::Clothes::Scripts
