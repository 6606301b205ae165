/// The jolt of a door leaf that has reached its stop.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"

/// Its object is a child of the leaf, and has a place there that it comes back to.
class MovePunchAnimation final : public Component {
public:
    Vec3 punchVector{0.03f, 0, 0};
    float duration = 0.25f;
    int vibrato = 10;
    float elasticity = 1;

    Tween Play();

protected:
    void WhenCreated() override { _restPosition = Node().LocalPosition(); }

private:
    Vec3 _restPosition{0};
};
