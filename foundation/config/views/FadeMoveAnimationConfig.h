/// How a part of the display slides in and out.
#pragma once

#include "platform/tweens/Ease.h"

class JsonMembers;

struct FadeMoveAnimationConfig {
    Ease ease = Ease::Linear;
    float duration = 0;
    float invisibleScale = 0.8f;

    void Members(JsonMembers& member);
};
