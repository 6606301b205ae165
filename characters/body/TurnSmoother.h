/// States turn a character in one step; on his model, this makes the turn take a moment.
#pragma once

#include "platform/scene/Component.h"

class TurnSmoother final : public Component {
public:
    /// Per second: what is left of a turn shrinks by this factor's exponential.
    float sharpness = 14;

private:
    void WhenEnabled() override;
    void AfterUpdates(float deltaTime) override;

    Vec3 _lastPosition{0};
    float _lastYaw = 0;
    float _lag = 0;
};
