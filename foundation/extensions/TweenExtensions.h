/// Tweens of a label's number and of a material's glow.
#pragma once

#include "platform/math/Color.h"
#include "platform/tweens/Tween.h"

class Label;
class Material;

namespace TweenExtensions {

Tween TweenNumberText(Label& text, int startValue, int endValue, float duration);
Tween TweenEmissionColor(const Material& target, Color endValue, float duration);

} // namespace TweenExtensions
