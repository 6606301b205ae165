/// Counts a counter down while the amount spent drifts away from it.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/tweens/Tween.h"

class GUIResourceDeductionAnimator;
class Label;
class RectTransform;

class GUIResourceDeduction final : public Component, public IPoolableObject {
public:
    Required<Label> label{"label"};
    Required<GUIResourceDeductionAnimator> animator{"animator"};

    void Init() override { Node().SetActive(true); }
    void Dispose() override { Node().SetActive(false); }
};

class GUIPlayerResourceDeductionAnimator final : public Component {
public:
    Required<RectTransform> container{"container"};
    /// A `GUIResourceDeduction`.
    Template resourceDeductionPrefab;
    Ease spendMoneyEase = Ease::OutQuad;
    float duration = 1;

    void Init(GameObjectPool& pool) { _pool = pool; }

    /// `onComplete` follows the drifting label, not the count.
    void AnimateSpendMoney(int current, int deduction, Callback<int> onValueChanged, Callback<> onComplete);

private:
    Ref<GameObjectPool> _pool;
};
