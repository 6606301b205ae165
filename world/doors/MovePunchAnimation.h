/// The jolt of a door leaf that has reached its stop.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"

class MovePunchAnimation final : public Component {
public:
    Vec3 punchVector{0.03f, 0, 0};
    float duration = 0.25f;
    int vibrato = 10;
    float elasticity = 1;

    Tween Play();
};
