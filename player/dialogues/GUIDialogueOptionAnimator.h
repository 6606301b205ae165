/// Shows and hides all the parts of an answer button together.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class GUIFadeAnimator;

class GUIDialogueOptionAnimator final : public Component {
public:
    std::vector<GUIFadeAnimator*> animators;

    void OnStart();
    /// `onComplete` runs when every part is done.
    void SetVisible(bool visible, bool animate, Callback<> onComplete);
    void SetVisibility(bool visible, bool animate);

private:
    void OnAnimationCompleted();

    int _completedAnimationsCount = 0;
    Callback<> _onComplete;
};
