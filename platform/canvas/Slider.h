/// A value in a range, shown as a bar from left to right and, while it is interactable, set by dragging.
#pragma once

#include "platform/canvas/Control.h"
#include "platform/core/Event.h"

class Slider final : public Control {
public:
    float Value() const { return _value; }
    /// Clamped to the range; raises `OnValueChanged` if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    /// 0 to 1 at first. Clamps the value, silently.
    void SetRange(float minValue, float maxValue);
    float NormalizedValue() const { return Math::InverseLerp(_minValue, _maxValue, _value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    bool KeepsDrag() const override { return true; }
    bool TakesTouches() const override { return !isDisplayOnly; }

    /// Its right anchor follows the value.
    Ref<RectTransform> fill;
    /// Both its anchors follow the value, along its parent.
    Ref<RectTransform> handle;
    /// A progress bar: touches pass through it.
    bool isDisplayOnly = false;
    Event<float> OnValueChanged;

private:
    void WhenCreated() override;
    void ShowValue();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
};
