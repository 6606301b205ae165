/*
 * Turns the time into a phase below 1, sends it through a curve, and uses the result as an angle
 * or as a hue.
 */
#include "ui/widgets/GUISpinner.h"

#include "platform/canvas/Image.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace {

/// At full brightness.
Color FromHue(float hue, float saturation) {
    // Hue 0 gives the fractions 0, 2/3 and 1/3, which become 2, 0 and 0 before the clamp, so pure
    // red.
    const Vec3 pure = glm::clamp(glm::abs(glm::fract(hue + Vec3(3, 2, 1) / 3.0f) * 6.0f - 3.0f) - 1.0f, 0.0f, 1.0f);
    return Color::FromVector(Vec4(glm::mix(Vec3(1), pure, saturation), 1));
}

} // namespace

void GUISpinner::WhenStarted() {
    _image = Node().Get<Image>();
    _period = randomPeriod ? Random::Value() : 0;
}

void GUISpinner::EachFrame(float) {
    if (rotation) Node().SetLocalEulerAngles({0, 0, -360 * rotationAnimationCurve.Evaluate(Phase(rotationSpeed))});
    if (rainbow) _image->SetColor(FromHue(rainbowAnimationCurve.Evaluate(Phase(rainbowSpeed)), rainbowSaturation));
}

// Speed 0.5 at 3 seconds with a _period of 0.25 makes 1.75, so the phase is 0.75.
float GUISpinner::Phase(float speed) const {
    return static_cast<float>(std::fmod(speed * Time::Now() + _period, 1.0));
}
