/// Plays the clip with which an amount spent drifts away.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class Animator;

class GUIResourceDeductionAnimator final : public Component {
public:
    static constexpr const char* MoveTrigger = "Move";

    Required<Animator> animator{"animator"};

    void PlayMove(Callback<> onMoveComplete);

private:
    void WhenCreated() override;
    void OnMoveComplete();

    Callback<> _onMoveComplete;
};
