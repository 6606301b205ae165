/// The confetti over a building that has just gone up. It ends by itself.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class CanvasParticles;

class GUISkipBuildingAnimationView final : public Component {
public:
    Required<CanvasParticles> particles{"particles"};
    /// Where the confetti flies to.
    Required<SceneObject> attractor{"attractor"};
    int particleCount = 40;

    /// The delay is in real seconds.
    void Show(float showSkipDelay, Callback<> onSkipAction);

private:
    Callback<> _onSkipAction;
};
