/// Moves a disc player's drawer. Its clips "Open", "Impact" and "Close" each end with "OnAnimationComplete".
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class Animator;

class DiscDeviceAnimator final : public Component {
public:
    Required<Animator> animator{"animator"};

    void PlayOpen(Callback<> onComplete) { Play("Open", std::move(onComplete)); }
    void PlayImpact(Callback<> onComplete) { Play("Impact", std::move(onComplete)); }
    void PlayClose(Callback<> onComplete) { Play("Close", std::move(onComplete)); }
    void OnAnimationComplete() { _onComplete(); }

private:
    void WhenCreated() override;
    void Play(std::string_view state, Callback<> onComplete);

    Callback<> _onComplete;
};
