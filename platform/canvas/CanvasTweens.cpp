/*
 * Builds each tween from a way to read a property, a way to write it and an end value. Number and
 * Pair wrap a component's getter and setter for single values and for pairs, and the component
 * goes along as the tween's owner. The closures refer to the component itself, so they must not
 * run after it is gone.
 */
#include "platform/canvas/CanvasTweens.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"

namespace {

// The member pointers are captured by value because the closures outlive this call.
template <class Target, class Getter, class Setter>
Tween Number(Target& target, Getter get, Setter set, float end, float seconds) {
    return Tweens::To(
        &target, [&target, get] { return (target.*get)(); }, [&target, set](float value) { (target.*set)(value); }, end,
        seconds);
}

Tween Pair(RectTransform& target, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2), Vec2 end,
           float seconds) {
    return Tweens::ToVec2(
        &target, [&target, get] { return (target.*get)(); }, [&target, set](Vec2 value) { (target.*set)(value); }, end,
        seconds);
}

} // namespace

// SetAlpha clamps, so an end outside 0 to 1 stops at the nearer bound.
Tween CanvasTweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return Number(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween CanvasTweens::Fade(Graphic& graphic, float alpha, float seconds) {
    return Number(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween CanvasTweens::Fill(Image& image, float amount, float seconds) {
    return Number(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween CanvasTweens::Value(Slider& slider, float value, float seconds) {
    return Number(slider, &Slider::Value, &Slider::SetValue, value, seconds);
}

Tween CanvasTweens::AnchoredMove(RectTransform& rectangle, Vec2 end, float seconds) {
    return Pair(rectangle, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, end, seconds);
}

Tween CanvasTweens::AnchoredMoveAxis(RectTransform& rectangle, int axis, float end, float seconds) {
    // Reads the position anew at each step and replaces one coordinate, so tweens of x and y can
    // run side by side. With axis 0 and value 30, (10, 50) becomes (30, 50).
    const auto set = [&rectangle, axis](float value) {
        Vec2 position = rectangle.AnchoredPosition();
        position[axis] = value;
        rectangle.SetAnchoredPosition(position);
    };
    return Tweens::To(
        &rectangle, [&rectangle, axis] { return rectangle.AnchoredPosition()[axis]; }, set, end, seconds);
}

Tween CanvasTweens::SizeDelta(RectTransform& rectangle, Vec2 end, float seconds) {
    return Pair(rectangle, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, end, seconds);
}
