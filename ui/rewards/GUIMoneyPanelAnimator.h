/// The money counter's three animations: coming into view, the coins' flight and the count-down.
#pragma once

#include <vector>

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

class GUIFadeAnimator;
class GUIPlayerResourceAnimator;
class GUIPlayerResourceDeductionAnimator;
class GameObjectPool;
class RectTransform;

class GUIMoneyPanelAnimator final : public Component {
public:
    Required<GUIFadeAnimator> panelAnimator{"panelAnimator"};
    Required<GUIPlayerResourceAnimator> playerResourceAnimator{"playerResourceAnimator"};
    Required<GUIPlayerResourceDeductionAnimator> playerResourceDeductionAnimator{"playerResourceDeductionAnimator"};

    void Init(RectTransform& target, GameObjectPool& pool);

    /// Runs `action` at once, or with `showFirst` when the counter has come into view. The display shares the
    /// animator, and may replace that fade with another: the action then runs when the other ends.
    void Run(bool showFirst, Callback<> action);

private:
    void RunWaitingActions();

    std::vector<Callback<>> _waitingActions;
};
