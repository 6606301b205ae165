/*
 * Plays the summary as one timed sequence that adds rows and raises the total with each of them.
 * Activate resets the total and shows the popover, SetupViews lists the earnings, and Clear gives
 * the views back to the pool. The total grows as the rows appear, so Reward is complete only when
 * the callback of SetupViews runs. Continue just reports the press; hiding and clearing are up to
 * whoever listens.
 */
#include "ui/daysummary/GUIDayCompletedPopover.h"

#include <utility>

#include "foundation/config/views/DayCompletedAnimationConfig.h"
#include "foundation/data/Counts.h"
#include "foundation/patterns/GameObjectPool.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"

void GUIDayCompletedPopover::Init(GameObjectPool& pool) {
    _pool = &pool;
    continueButton->OnClick += {this, &GUIDayCompletedPopover::Continue};
    // Hides the two column headings, so the first summary also starts without them.
    Clear();
}

void GUIDayCompletedPopover::Activate(int dayNumber, Callback<> onShown) {
    // The total is reset here and not in Clear, so it can still be read after the views have gone.
    _reward = 0;
    moneyPanel->SetMoney(0, false);
    dayLabel->SetArguments(dayNumber);
    Show(std::move(onShown));
    SetContinueActive(false);
    audioSource->Play();
}

void GUIDayCompletedPopover::SetupViews(const std::vector<PrisonerInfo>& prisonersInfo,
                                        const std::vector<IncomeObjectInfo>& builtIncomeObjectsInfo,
                                        const std::vector<IncomeObjectInfo>& notBuiltIncomeObjectsInfo,
                                        Callback<> onComplete) {
    const float rowDelay = animationConfig->viewSpawnDelay;
    const float columnDelay = animationConfig->columnHeaderDelay;
    // With a row delay of 0.2 and a column delay of 0.5, three prisoners appear at 0, 0.2 and 0.4,
    // and the second heading at 1.1. Two built objects follow at 1.1 and 1.3. Two that are not
    // built add 0.5 + 0.2 * 2 = 0.9 after 1.5, so onComplete runs at 2.4.
    const Sequence sequence = Tweens::NewSequence(this);
    prisonersLabelContainer->SetActive(true);
    for (const PrisonerInfo& info : prisonersInfo) {
        // Each info is captured by value, because the caller's vectors may be gone by the time the
        // callback runs.
        sequence.AppendCallback({this, [this, info] { AddPrisoner(info); }}).AppendInterval(rowDelay);
    }
    sequence.AppendInterval(columnDelay).AppendCallback({this, [this] {
                                                             builtIncomeObjectsLabelContainer->SetActive(true);
                                                         }});
    for (const IncomeObjectInfo& info : builtIncomeObjectsInfo) {
        sequence.AppendCallback({this, [this, info] { AddIncomeObject(info); }}).AppendInterval(rowDelay);
    }
    // Those that are not built take their time too, but get no tile.
    sequence.AppendInterval(columnDelay + rowDelay * static_cast<float>(notBuiltIncomeObjectsInfo.size()));
    sequence.OnComplete(std::move(onComplete));
}

void GUIDayCompletedPopover::SetContinueActive(bool isActive) {
    continueButton->Node().SetActive(isActive);
    continueButton->SetInteractable(isActive);
}

void GUIDayCompletedPopover::Continue() {
    // Disabled before the event is raised, so a second press while the popover is closing doesn't
    // raise it again.
    continueButton->SetInteractable(false);
    OnContinue();
}

void GUIDayCompletedPopover::Clear() {
    prisonersLabelContainer->SetActive(false);
    builtIncomeObjectsLabelContainer->SetActive(false);
    // The list is emptied before the views are returned, so calling Clear twice doesn't pool a
    // view twice.
    for (SceneObject* view : std::exchange(_views, {})) _pool->Pool(*view);
}

void GUIDayCompletedPopover::AddPrisoner(const PrisonerInfo& info) {
    auto& view = AddView(prisonerViewPrefab, *prisonersContainer, prisonerCellScale, info.reward)
                     .Get<GUIPrisonerDayCompletedView>();
    view.SetData(info.sprite, info.name, info.daysLeft, info.reward);
    view.AnimateDayDecrease();
}

void GUIDayCompletedPopover::AddIncomeObject(const IncomeObjectInfo& info) {
    auto& view =
        AddView(incomeObjectViewPrefab, *builtIncomeObjectsContainer, Vec3(1), info.reward).Get<GUIIncomeObjectView>();
    view.Init(info.icon);
    view.SetReward(info.reward);
}

SceneObject& GUIDayCompletedPopover::AddView(const Template& prefab, SceneObject& container, Vec3 scale, int reward) {
    SceneObject& view = _pool->Get(prefab);
    view.SetParent(&container, KeepPose::Local);
    // A reused view may still hold its old place among the children; moving it to the end keeps
    // the rows in the order in which they are added.
    view.SetAsLastSibling();
    // Set on every use, since prisoners and income objects ask for different scales.
    view.SetLocalScale(scale);
    _views.push_back(&view);
    // Rewards of 50, 50 and 120 make the panel show 50, 100 and 220 in turn.
    _reward = Counts::Add(_reward, reward);
    moneyPanel->SetMoney(_reward, true);
    return view;
}
