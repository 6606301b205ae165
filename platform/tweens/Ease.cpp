/*
 * Maps a tween's progress to its eased value. `Eased` splits the number of a shape into a family
 * and one of three forms, so the order of the names in `Ease` matters: in, out, in-out for each
 * family after `Linear`.
 */
#include "platform/tweens/Ease.h"

#include <cmath>

#include "platform/math/Math.h"

namespace {

float OutBounce(float t) {
    constexpr float steepness = 7.5625f;
    const auto arc = [t](float middle, float floor) { return steepness * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

// Each family is given by its "in" form; the other two are that form mirrored.
float EasedIn(Ease family, float t) {
    constexpr float overshoot = 1.70158f;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * Math::Pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Math::Pi / 0.3f);
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        // `InBounce` comes here; its formula is the "out" form, so it is mirrored back.
        default: return 1 - OutBounce(1 - t);
    }
}

} // namespace

float Eased(Ease ease, float t) {
    // The ends are returned exactly; `InExpo` would give 2^-10 at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Math::Clamp01(t);
    // `InOutQuad` is 6: form 5 % 3 = 2, family 6 - 2 = 4, `InQuad`. At t = 0.75 it gives 1 - 0.5 *
    // 0.5 / 2 = 0.875.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EasedIn(family, t);
    if (form == 1) return 1 - EasedIn(family, 1 - t);
    return t < 0.5f ? EasedIn(family, 2 * t) / 2 : 1 - EasedIn(family, 2 - 2 * t) / 2;
}
