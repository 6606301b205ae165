/*
 * Keeps the value within its range and shows it by moving anchors. A press counts as a drag to
 * that point, and both reach `SetValue`, which tells listeners only if the clamped value differs.
 */
#include "platform/canvas/Slider.h"

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before) OnValueChanged(_value);
}

void Slider::SetValueSilently(float value) {
    // If the range is reversed the minimum wins, where `std::clamp` would be undefined.
    _value = std::max(std::min(value, _maxValue), _minValue);
    ShowValue();
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    SetValueSilently(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    OnPointerDrag(event);
}

void Slider::OnPointerDrag(const PointerEvent& event) {
    if (!AcceptsPress()) return;
    // The handle's anchors are fractions of its parent, so the touch is measured along that.
    const RectTransform& track = handle ? *handle->Parent() : Rectangle();
    const Rect span = track.LocalRect();
    SetValue(Math::Lerp(_minValue, _maxValue,
                        Math::InverseLerp(span.x, span.Max().x, track.ScreenToLocal(event.position).x)));
}

void Slider::WhenCreated() {
    ShowValue();
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (fill) fill->SetAnchors(fill->AnchorMin(), {share, fill->AnchorMax().y});
    if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}
