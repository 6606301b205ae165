/// One choice out of a list, which opens over everything else when it is pressed.
#pragma once

#include "platform/canvas/Control.h"
#include "platform/canvas/Label.h"

class Dropdown final : public Control {
public:
    const std::vector<std::string>& Options() const { return _options; }
    /// Chooses the first, silently.
    void SetOptions(std::vector<std::string> options);
    int Value() const { return _value; }
    /// Clamped to the list; raises `OnValueChanged` if that is a change.
    void SetValue(int index);
    void SetValueSilently(int index);
    bool IsOpen() const { return _list != nullptr; }

    void OnPointerClick(const PointerEvent& event) override;

    /// Shows the choice.
    Ref<Label> caption;
    Event<int> OnValueChanged;

private:
    void WhenDisabled() override { Close(); }
    void Open();
    void Close();

    std::vector<std::string> _options;
    int _value = 0;
    Ref<SceneObject> _list;
};
