/*
 * Builds tweens from a getter, a setter, an end value and a duration in the form that `Tweens`
 * takes.
 */
#include "foundation/extensions/TweenExtensions.h"

#include "platform/canvas/Label.h"
#include "platform/rendering/Material.h"
#include "platform/tweens/Tweens.h"

Tween TweenExtensions::TweenNumberText(Label& text, int startValue, int endValue, float duration) {
    // The label shows the start value at once, whenever the tween takes its first step.
    text.SetNumber(startValue);
    // The setter holds the label by reference, so the label must live as long as the setter can
    // run.
    return Tweens::ToInt(
        &text, [startValue] { return startValue; }, [&text](int value) { text.SetNumber(value); }, endValue, duration);
}

Tween TweenExtensions::TweenEmissionColor(const Material& target, Color endValue, float duration) {
    constexpr const char* Emission = "_EmissionColor";
    // The lambdas hold their own copy of `target`, so the caller's reference need not outlast this
    // call.
    return Tweens::ToColor(
        target.Owner(), [target] { return target.GetColor(Emission); },
        [target](Color color) { target.SetColor(Emission, color); }, endValue, duration);
}
