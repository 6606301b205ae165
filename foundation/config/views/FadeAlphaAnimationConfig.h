/// How a part of the display fades in and out.
#pragma once

#include "platform/tweens/Ease.h"

class JsonMembers;

struct FadeAlphaAnimationConfig {
    float duration = 0;
    Ease ease = Ease::Linear;

    void Members(JsonMembers& member);
};
