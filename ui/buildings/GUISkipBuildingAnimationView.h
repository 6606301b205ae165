/// The confetti over a building that has just gone up. It ends by itself.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class CanvasConfetti;

class GUISkipBuildingAnimationView final : public Component {
public:
    Required<CanvasConfetti> particles{"particles"};

    /// The delay is in real seconds.
    void Show(float showSkipDelay, Callback<> onSkipAction);

private:
    void Finish();

    Callback<> _onSkipAction;
};
