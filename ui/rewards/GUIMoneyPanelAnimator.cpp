/*
 * Queues actions until the counter's fade ends, or runs them at once when no fade is wanted.
 * `Init` must run before `Run`, since it subscribes to the end of the fade.
 */
#include "ui/rewards/GUIMoneyPanelAnimator.h"

#include "ui/animators/GUIFadeAnimator.h"
#include "ui/rewards/GUIPlayerResourceAnimator.h"
#include "ui/rewards/GUIPlayerResourceDeductionAnimator.h"

void GUIMoneyPanelAnimator::Init(RectTransform& target, GameObjectPool& pool) {
    playerResourceAnimator->Init(target, pool);
    playerResourceDeductionAnimator->Init(pool);
    panelAnimator->OnStateChanged += {this, &GUIMoneyPanelAnimator::RunWaitingActions};
}

void GUIMoneyPanelAnimator::Run(bool showFirst, Callback<> action) {
    if (!showFirst) return action();
    _waitingActions.push_back(std::move(action));
    panelAnimator->ShowAnimated();
}

void GUIMoneyPanelAnimator::RunWaitingActions() {
    // The queue is emptied before the loop, so an action may safely queue another for the next
    // fade.
    for (const Callback<>& action : std::exchange(_waitingActions, {})) action();
}
