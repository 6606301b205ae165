/// A ring that fills.
#pragma once

#include "platform/scene/Component.h"
#include "platform/tweens/Tween.h"

class Image;

class GUIProgressCircle final : public Component {
public:
    Required<Image> progressImage{"progressImage"};
    float fillDuration = 1;

    /// A completion that was waiting stays until the next `AnimateProgress`.
    void SetProgress(float progress);
    /// A completion that was waiting runs first.
    void AnimateProgress(float target, Callback<> onComplete);

private:
    void RunCompletion();

    Tween _fillTweener;
    Callback<> _onComplete;
};
