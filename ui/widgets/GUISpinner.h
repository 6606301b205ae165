/// Turns the image on its object, and runs it through the colours of the rainbow.
#pragma once

#include "platform/math/Curve.h"
#include "platform/scene/Component.h"

class Image;

class GUISpinner final : public Component {
public:
    bool rotation = true;
    /// Turns a second, clockwise.
    float rotationSpeed = 1;
    Curve rotationAnimationCurve;
    bool rainbow = true;
    float rainbowSpeed = 0.5f;
    float rainbowSaturation = 1;
    Curve rainbowAnimationCurve;
    /// Keeps several spinners out of step.
    bool randomPeriod = true;

private:
    void WhenStarted() override;
    void EachFrame(float deltaTime) override;
    float Phase(float speed) const;

    Ref<Image> _image;
    float _period = 0;
};
