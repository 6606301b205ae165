/// Plays the task card's three clips, and reports the end of each once.
#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class Animator;

class GUITaskPanelAnimator final : public Component {
public:
    Required<Animator> animator{"animator"};

    void PlayShow(Callback<> onComplete);
    void PlayHide(Callback<> onComplete);
    void PlayComplete(Callback<> onComplete);

private:
    void WhenCreated() override;
    void OnShowComplete();
    void OnHideComplete();
    void OnDoneComplete();

    Callback<> _onShowComplete;
    Callback<> _onHideComplete;
    Callback<> _onDoneComplete;
};
