/*
 * Puts data into the parts of the day's summary and animates them. The parts are reused, so a
 * prisoner's row has to leave its animation in the state in which it began. SetData comes before
 * AnimateDayDecrease, which works from the stored number of days.
 */
#include "ui/daysummary/DayCompletedViews.h"

#include <utility>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasTweens.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/tweens/Tweens.h"
#include "ui/animators/GUIPunchAnimator.h"

void GUIPrisonerDayCompletedView::WhenCreated() {
    // Remembered before any animation has moved the marker, so that the row can put it back after
    // each run.
    _minusOneStartPosition = daysLeftMinusOne->Rectangle().AnchoredPosition();
}

void GUIPrisonerDayCompletedView::SetData(Sprite sprite, LocalizedString name, int daysLeft, int reward) {
    _daysLeft = daysLeft;
    _rewardCount = reward;
    prisonerImage->SetSprite(std::move(sprite));
    prisonerNameLocalize->SetText(std::move(name));
    rewardLabel->SetNumber(reward);
    daysLeftText->SetNumber(daysLeft);
}

Sequence GUIPrisonerDayCompletedView::AnimateDayDecrease() {
    daysLeftText->SetNumber(_daysLeft - 1);
    Label& marker = *daysLeftMinusOne;
    marker.Node().SetActive(true);
    // The previous run faded the marker to 0, so a reused row would otherwise show nothing.
    marker.SetAlpha(1);
    // The marker moves by 60 within one second and fades during the last 0.3 of it, from 0.7 to 1.
    // Meanwhile the container swells to 1.2 and is back at its own size after 0.3 seconds. The
    // appended callback comes after all of this and resets the marker: the move is relative, so
    // without the reset each reuse would start 60 further on.
    return Tweens::NewSequence(this)
        .Insert(0, CanvasTweens::AnchoredMoveAxis(marker.Rectangle(), 1, 60, 1).SetRelative())
        .Insert(0.7f, CanvasTweens::Fade(marker, 0, 0.3f))
        .Insert(0, Tweens::Scale(*daysLeftContainer, 1.2f, 0.15f))
        .Insert(0.15f, Tweens::Scale(*daysLeftContainer, 1.0f, 0.15f))
        .AppendCallback({this, [this] {
                             daysLeftMinusOne->Node().SetActive(false);
                             daysLeftMinusOne->Rectangle().SetAnchoredPosition(_minusOneStartPosition);
                         }});
}

void GUIIncomeObjectView::Init(Sprite sprite) {
    incomeObjectImage->SetSprite(std::move(sprite));
}

void GUIIncomeObjectView::SetReward(int reward) {
    rewardLabel->SetNumber(reward);
}

void GUIDayCompletedMoneyPanel::SetMoney(int count, bool animate) {
    moneyLabel->SetNumber(count);
    if (animate) animator->Play();
}

void GUIDayCompletedMoneyPanel::SetOverrideCanvasSortingOrder(bool isOverridden) {
    moneyCanvas->overrideSorting = isOverridden;
}
