/// A reward's icon and amount, shown before it flies.
#pragma once

#include "platform/core/Callback.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

class Animator;
class Label;
class RectTransform;

class GUIResourceItemViewAnimator final : public Component {
public:
    /// Its "Reward" clip raises "OnShow" and then "OnHide".
    Required<Animator> animator{"animator"};

    void Show(Callback<> onShow, Callback<> onHide);

private:
    void WhenCreated() override;
    Routine PlayNextFrame();
    void OnShow();
    void OnHide();

    Callback<> _onShow;
    Callback<> _onHide;
    /// In the frame before the trigger, when an earlier clip may still be ending.
    bool _isStarting = false;
};

class GUIPlayerResourceItemView final : public Component {
public:
    Required<Label> valueText{"valueText"};
    /// Needed only to show it animated.
    Ref<GUIResourceItemViewAnimator> animator;
    /// Where the flight starts.
    Required<RectTransform> resourceContainer{"resourceContainer"};

    RectTransform& ResourceContainer() const { return *resourceContainer; }

    /// When not animated, `onShow` runs at once and `onHide` never.
    void Show(int value, bool animated, Callback<> onShow = {}, Callback<> onHide = {});
};
