/// Makes a counter bounce when something lands on it.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"

class GUIPunchAnimator final : public Component {
public:
    /// Its own object when empty.
    Ref<SceneObject> animationTransform;
    Vec3 punchVector{0.35f};
    float punchDuration = 0.5f;
    int punchVibrato = 10;
    float punchElastisity = 1;

    void Play();

private:
    void WhenCreated() override { _initScale = Node().LocalScale(); }

    Tween _currentPunch;
    Vec3 _initScale{1};
};
