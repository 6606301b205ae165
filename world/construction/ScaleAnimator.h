/// Tweens its object to a set scale.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"

class ScaleAnimator final : public Component {
public:
    Ease ease = Ease::InBack;
    float duration = 0.3f;
    Vec3 targetScale{0};

    void Play(Callback<> onComplete = {});

private:
    Tween _tween;
};
