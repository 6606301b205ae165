/// Makes a pair of eyes blink and glance about.
#pragma once

#include "platform/core/Random.h"
#include "platform/scene/Component.h"

class EyeAnimator final : public Component {
public:
    EyeAnimator();

    /// Modelled shut, with its pivot inside the head behind the eyes' top edge, into which it shrinks.
    Ref<SceneObject> lids;
    /// Slides in its parent's x and y.
    Ref<SceneObject> pupils;
    /// The farthest glance at a movement amount of 1, in metres.
    Vec2 glanceRange{0.016f, 0.008f};

    /// The openness that the eyes return to between blinks: 0 keeps them shut, 1 is wide open.
    void SetMinimumOpenness(float openness) { _minimumOpenness = openness; }
    /// 0 looks straight ahead.
    float MovementAmount() const { return _movementAmount; }
    void SetMovementAmount(float amount) { _movementAmount = amount; }
    /// As shown now.
    float Openness() const { return _openness; }

private:
    void WhenCreated() override;
    void EachFrame(float deltaTime) override;
    void Blink(float deltaTime);
    void Glance(float deltaTime);
    void ShowLids();

    RandomStream _random;
    float _minimumOpenness = 1;
    float _movementAmount = 1;
    float _openness = 1;
    float _untilBlink = 0;
    float _untilGlance = 0;
    Vec3 _pupilsAtRest{0};
    Vec3 _glance{0};
};
