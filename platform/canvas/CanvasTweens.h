/// Tweens of canvas properties, each owned by the component that it changes.
#pragma once

#include "platform/tweens/Tweens.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

namespace CanvasTweens {

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);
/// Raises the slider's event on the way.
Tween Value(Slider& slider, float value, float seconds);
Tween AnchoredMove(RectTransform& rectangle, Vec2 end, float seconds);
/// `axis` is 0 for x and 1 for y.
Tween AnchoredMoveAxis(RectTransform& rectangle, int axis, float end, float seconds);
Tween SizeDelta(RectTransform& rectangle, Vec2 end, float seconds);

} // namespace CanvasTweens
