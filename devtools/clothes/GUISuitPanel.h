/// The two rows of buttons of the clothes preview.
#pragma once

#include <vector>

#include "devtools/clothes/GUISuitButton.h"
#include "platform/scene/Template.h"

namespace Prototypes::Clothes::Scripts {

/// Shows one `ButtonKind` for each value, and passes its choice to `onChosen`.
template <class ButtonKind, class Value>
class GUISuitPanel : public Component {
public:
    // Rebuilds a row of buttons from a list of values and passes each choice on. The row destroys
    // its old buttons, then makes one for each value from `buttonTemplate`. The two panels below
    // name the kind of button and repeat its choice as an event of their own.
    Template buttonTemplate;

    void Clear() {
        // The list is emptied before the loop, so it holds no pointer to a destroyed button, even
        // while the loop runs.
        for (ButtonKind* button : std::exchange(_buttons, {})) {
            button->OnSelected.Clear();
            button->Node().Destroy();
        }
    }

protected:
    void Show(const std::vector<Value>& values, const Callback<Value>& onChosen) {
        // Runs for an empty `values` too, which leaves the row bare.
        Clear();
        for (const Value& value : values) {
            auto& button = buttonTemplate.Instantiate<ButtonKind>(&Node());
            button.Init(value);
            button.OnSelected += onChosen;
            _buttons.push_back(&button);
        }
    }

private:
    std::vector<ButtonKind*> _buttons;
};

class GUISuitCategoryPanel final : public GUISuitPanel<GUISuitCategoryButton, BodyPartType> {
public:
    Event<BodyPartType> OnCategorySelected;

    void GenerateButtons() { Show(EnumValues<BodyPartType>(), {this, &GUISuitCategoryPanel::HandleCategorySelected}); }
    void HandleCategorySelected(BodyPartType category) { OnCategorySelected(category); }
};

class GUISuitTypePanel final : public GUISuitPanel<GUISuitSelector, std::string> {
public:
    Event<std::string> OnSuitTypeSelected;

    void ShowButtons(const std::vector<std::string>& ids) { Show(ids, {this, &GUISuitTypePanel::OnSelected}); }
    void OnSelected(const std::string& id) { OnSuitTypeSelected(id); }
};

} // namespace Prototypes::Clothes::Scripts
