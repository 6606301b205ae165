/// The rows, tiles and running total of the day's summary.
#pragma once

#include "foundation/patterns/GameObjectPool.h"
#include "platform/pictures/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/text/LocalizedString.h"
#include "platform/tweens/Tween.h"

class Canvas;
class GUIPunchAnimator;
class Image;
class Label;
class RectTransform;

// What one prisoner's row shows. The popover copies it into a delayed callback, so it must not
// refer to anything short-lived.
struct PrisonerInfo {
    Sprite sprite;
    LocalizedString name;
    int daysLeft = 0;
    int reward = 0;
};

// What one income object contributes to the summary. For objects that are not built, the popover
// uses only how many there are.
struct IncomeObjectInfo {
    Sprite icon;
    bool isBuilt = false;
    int reward = 0;
};

/// A pooled part of the summary.
class GUIDayCompletedItem : public Component, public IPoolableObject {
public:
    // Shows the item but fills in nothing, so the contents of its last use remain until the
    // setters replace them.
    void Init() override { Node().SetActive(true); }
    // Hides the item rather than destroying it, which lets the pool hand it out again.
    void Dispose() override { Node().SetActive(false); }
};

class GUIPrisonerDayCompletedView final : public GUIDayCompletedItem {
public:
    Required<Image> prisonerImage{"prisonerImage"};
    Required<Label> prisonerNameLocalize{"prisonerNameLocalize"};
    Required<Label> rewardLabel{"rewardLabel"};
    Required<SceneObject> daysLeftContainer{"daysLeftContainer"};
    Required<Label> daysLeftText{"daysLeftText"};
    Required<Label> daysLeftMinusOne{"daysLeftMinusOne"};

    // The reward last given to SetData, and 0 before that.
    int RewardCount() const { return _rewardCount; }
    void SetData(Sprite sprite, LocalizedString name, int daysLeft, int reward);
    // Starts at once and returns the running sequence, so a caller may wait for it or ignore it.
    Sequence AnimateDayDecrease();

private:
    void WhenCreated() override;

    int _daysLeft = 0;
    int _rewardCount = 0;
    // The marker's resting place, to which the end of the animation returns it.
    Vec2 _minusOneStartPosition{0};
};

class GUIIncomeObjectView final : public GUIDayCompletedItem {
public:
    Required<Image> incomeObjectImage{"incomeObjectImage"};
    /// Its income of the day.
    Required<Label> rewardLabel{"rewardLabel"};

    using GUIDayCompletedItem::Init;
    // Sets the picture and nothing else; showing the tile is left to the inherited Init, which
    // this overload would hide without the using line.
    void Init(Sprite sprite);
    void SetReward(int reward);
};

class GUIDayCompletedMoneyPanel final : public Component {
public:
    Required<GUIPunchAnimator> animator{"animator"};
    Required<Label> moneyLabel{"moneyLabel"};
    Required<Canvas> moneyCanvas{"moneyCanvas"};
    /// Where the coins start their flight.
    Required<RectTransform> moneyIcon{"moneyIcon"};

    RectTransform& MoneyIcon() const { return *moneyIcon; }
    // The label jumps straight to the count. With animate set, the animator plays on top of that;
    // resetting the total to 0 goes without it.
    void SetMoney(int count, bool animate);
    // Switches only whether the canvas sorts by itself; the order it then uses is the one already
    // set on the canvas.
    void SetOverrideCanvasSortingOrder(bool isOverridden);
};
