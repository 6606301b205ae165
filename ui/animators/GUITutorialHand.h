/// The hand that shows a gesture.
#pragma once

#include "platform/scene/Component.h"

class Animator;
class CanvasGroup;

// One gesture replaces another without a `Stop` between them, since each call sets both the alpha
// and the trigger.
class GUITutorialHand final : public Component {
public:
    // These names have to match the triggers in the hand's animator.
    static constexpr const char* ShowMovingTrigger = "ShowMoving";
    static constexpr const char* ShowRotationTrigger = "ShowRotation";
    static constexpr const char* ShowTapTrigger = "ShowTap";
    static constexpr const char* StopTrigger = "Stop";

    Required<Animator> animator{"animator"};
    Required<CanvasGroup> canvasGroup{"canvasGroup"};

    void PlayMoving() { Play(ShowMovingTrigger, 1); }
    void PlayRotation() { Play(ShowRotationTrigger, 1); }
    void PlayTap() { Play(ShowTapTrigger, 1); }
    // The alpha drops to 0 in the same call, without waiting for a clip to end.
    void Stop() { Play(StopTrigger, 0); }
    bool IsVisible() const;

private:
    void Play(const char* trigger, float alpha);
};
