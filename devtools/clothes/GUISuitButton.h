/// The buttons of the clothes preview: one kind picks a category, the other an item.
#pragma once

#include <string>

#include "characters/suits/BodyPartType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class Button;
class Label;

namespace Prototypes::Clothes::Scripts {

class GUISuitButton : public Component {
public:
    Required<Label> label{"label"};
    Required<Button> button{"button"};

    void SetLabel(const std::string& text);
    virtual void OnButtonClick() {}

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

class GUISuitCategoryButton final : public GUISuitButton {
public:
    Event<BodyPartType> OnSelected;

    void Init(BodyPartType category);
    void OnButtonClick() override { OnSelected(_category); }

private:
    BodyPartType _category{};
};

class GUISuitSelector final : public GUISuitButton {
public:
    Event<std::string> OnSelected;

    void Init(const std::string& value);
    void OnButtonClick() override { OnSelected(_value); }

    /// The id without its slot: "BodyPrisonLines" gives "PrisonLines".
    static std::string GetSuffix(const std::string& id);

private:
    std::string _value;
};

} // namespace Prototypes::Clothes::Scripts
