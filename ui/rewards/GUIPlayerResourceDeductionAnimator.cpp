/*
 * Runs two animations side by side: a tween that feeds falling values to the caller, and a pooled
 * label that drifts off. Spending 30 from 150 shows "-30" and counts to 120.
 */
#include "ui/rewards/GUIPlayerResourceDeductionAnimator.h"

#include <fmt/core.h>

#include "foundation/extensions/TransformExtensions.h"
#include "platform/canvas/Label.h"
#include "platform/tweens/Tweens.h"
#include "ui/animators/GUIResourceDeductionAnimator.h"

void GUIPlayerResourceDeductionAnimator::AnimateSpendMoney(int current, int deduction, Callback<int> onValueChanged,
                                                           Callback<> onComplete) {
    auto& view = _pool->Get<GUIResourceDeduction>(resourceDeductionPrefab);
    view.label->SetText(fmt::format("-{0}", deduction));
    view.Node().SetParent(&container->Node(), KeepPose::Local);
    TransformExtensions::ResetLocal(view.Node());

    Tweens::ToInt(
        this, [current] { return current; }, onValueChanged, current - deduction, duration)
        .SetEase(spendMoneyEase);
    // The label stays on loan until its move ends. It is returned before `onComplete`, so a
    // purchase started from there can reuse it.
    const auto finish = [this, &view, onComplete] {
        _pool->Pool(view.Node());
        onComplete();
    };
    view.animator->PlayMove({this, finish});
}
