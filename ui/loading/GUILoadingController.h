/// The loading screen. It loads the game scene, outlives the change of scene, and stays until the game has started.
#pragma once

#include "platform/core/Callback.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

class GUIFadeAlphaAnimator;
class Image;
class Label;

class GUILoadingController final : public Component {
public:
    Required<Image> progressImage{"progressImage"};
    Required<Label> progressText{"progressText"};
    Required<GUIFadeAlphaAnimator> fadeAnimator{"fadeAnimator"};
    /// Seconds that the bar takes for its last tenth.
    float loadingDelay = 2;

    /// None when the game scene was started by itself, and once the screen has been removed.
    static GUILoadingController* Instance();

    /// Fills the bar, then fades out. `onHidingStarted` may destroy the screen, which ends it there.
    Routine HidePopover(Callback<> onHidingStarted, Callback<> onCompleted = {});
    void UpdateProgress(float progress);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    Routine LoadGameScene();

    static inline Ref<GUILoadingController> _instance;
    Routine _loading;
};
