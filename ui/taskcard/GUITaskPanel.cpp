/*
 * Fills and moves the task card, and pays for a completed task. `SetTask` copies the reward and
 * the category, and the later payment and notes work from these copies. `CompleteTask` plays the
 * done clip, `PayReward` then starts up to three separate payments, and `OnRewardAccepted` calls
 * the caller back after the last of them. `_isVisible` is switched at the end of a clip, not at
 * its start, and decides whether an action plays or is passed over.
 */
#include "ui/taskcard/GUITaskPanel.h"

#include "foundation/data/DataProvider.h"
#include "foundation/sound/SFXAudioSource.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Label.h"
#include "platform/core/Make.h"
#include "ui/level/GUILevelPanel.h"
#include "ui/rewards/GUIMoneyPanel.h"
#include "ui/rewards/GUIPlayerResourceItemView.h"
#include "ui/rewards/GUIRewardItem.h"
#include "ui/taskcard/GUIRehabTicketsPanel.h"
#include "ui/taskcard/GUITaskPanelAnimator.h"
#include "ui/taskcard/GUITaskStepsPanel.h"

void GUITaskPanel::Init(GUIMoneyPanel& moneyPanel, GUILevelPanel& levelPanel, DataProvider& dataProvider) {
    _moneyPanel = moneyPanel;
    _levelPanel = levelPanel;
    _dataProvider = dataProvider;
    // The maximum must be in place before the points: against the initial maximum of 0, a count of
    // 0 would pass for full and raise `OnCanGenerate`.
    ticketsPanel->Init(dataProvider.RehabilitationPointsToTicket());
    ticketsPanel->SetData(dataProvider.RehabilitationResourceData().rehabilitationPoints);
}

void GUITaskPanel::SetTask(const PrisonTask& task) {
    titleLabel->SetText(task.Title());
    icon->SetSprite(task.Icon());
    _currentTaskCategory = task.TaskCategory();
    backgroundImage->SetSprite(_currentTaskCategory == TaskCategory::Rehabilitation ? rehabilitationBackground
                               : _currentTaskCategory == TaskCategory::Fighting     ? fightingBackground
                                                                                    : regularBackground);
    stepsPanel->SetTask(task);
    stepsPanel->UpdateSteps(task);
    SetReward(task.Reward());
}

// Kept by value for `PayReward`, which may run after other code is done with the task.
void GUITaskPanel::SetReward(PrisonTaskReward reward) {
    _currentReward = reward;
    moneyRewardItem->Init(std::to_string(reward.money));
    badgeRewardItem->Init(std::to_string(reward.tokens));
}

void GUITaskPanel::UpdateStepsLabel(const PrisonTask& task) {
    stepsPanel->UpdateSteps(task);
    SayIfUnaided(task);
}

// A step that ticks off while the player did nothing would otherwise look like a fault.
void GUITaskPanel::SayIfUnaided(const PrisonTask& task) {
    // The number of steps done, so the last of them is at `done - 1`: in a task of three with
    // index 2 in hand, that is step 1. If several steps finish between two calls, only the last is
    // looked at.
    const int done = task.IsCompleted() ? Count(task.Steps()) : task.CurrentStepIndex();
    if (done <= 0 || done > Count(task.Steps())) return;
    const PrisonTaskStep* step = task.Steps().at(done - 1).get();
    // The label may be updated many times while the same step is the last one done; its note is
    // not repeated.
    if (step == _saidStep || step->Status() != PrisonersTaskStepStatus::Completed) return;
    const UnaidedDone unaided = step->Unaided();
    if (unaided == UnaidedDone::No) return;
    _saidStep = step;
    unaidedLabel->SetText(unaided == UnaidedDone::ThroughOpenDoor ? throughOpenDoorText : byTheCookText);
    unaidedNote->SetActive(true);
    HoldUnaidedNote(++_unaidedNotes);
}

Routine GUITaskPanel::HoldUnaidedNote(int note) {
    co_await Seconds(unaidedNoteSeconds);
    // A later note takes over the display. If note 2 comes 1 s after note 1, the wait of note 1
    // ends at 2.5 s, finds the counter at 2 and leaves the text alone; note 2 is hidden at 3.5 s.
    if (note == _unaidedNotes) unaidedNote->SetActive(false);
}

void GUITaskPanel::ShowTask(Callback<> onComplete) {
    // The marks belong to the previous task and must be gone before the card slides in with the
    // next.
    doneMarker->SetActive(false);
    endedNote->SetActive(false);
    unaidedNote->SetActive(false);
    panelAnimator->PlayShow(ThenSetVisible(true, onComplete));
}

void GUITaskPanel::HideTask(Callback<> onComplete) {
    // A card whose show clip is still running counts as not visible here too.
    if (!_isVisible) return onComplete();
    panelAnimator->PlayHide(ThenSetVisible(false, onComplete));
}

Callback<> GUITaskPanel::ThenSetVisible(bool isVisible, Callback<> onComplete) {
    const auto finish = [this, isVisible, onComplete] {
        // Set before the callback, which may start the next action and must find the new state.
        _isVisible = isVisible;
        onComplete();
    };
    return {this, finish};
}

// The contents are replaced between the two clips, so the old task is not seen to change on
// screen. `_isVisible` stays true through the hide clip, unlike in `HideTask`.
void GUITaskPanel::ChangeTask(PrisonTask& task, Callback<> onComplete) {
    // The task may end while the card is on its way out.
    const auto show = [this, kept = Share(&task), onComplete] {
        SetTask(*kept);
        ShowTask(onComplete);
    };
    if (!_isVisible) return show();
    panelAnimator->PlayHide({this, show});
}

void GUITaskPanel::CompleteTask(Callback<> onComplete) {
    if (!_isVisible) return;
    // Kept in a field because the payments report back one by one, and the last to do so has to
    // find it.
    _onRewardReceived = std::move(onComplete);
    panelAnimator->PlayComplete({this, &GUITaskPanel::PayReward});
}

void GUITaskPanel::ShowTaskEnded(Callback<> onComplete) {
    if (!_isVisible) return onComplete();
    endedLabel->SetText(_currentTaskCategory == TaskCategory::Fighting ? fightEndedText : endedText);
    // Not switched off when the time is up: the note stays on the card until the next `ShowTask`.
    endedNote->SetActive(true);
    HoldEndedNote(std::move(onComplete));
}

// The callback is taken by value, so the routine owns it across the wait.
Routine GUITaskPanel::HoldEndedNote(Callback<> onComplete) {
    co_await Seconds(endedNoteSeconds);
    onComplete();
}

void GUITaskPanel::PayReward() {
    const int tokens = _currentReward.tokens;
    const int money = _currentReward.money;
    // A point is earned only while no ticket is in hand, and not by a rehabilitation task itself.
    const bool earnsPoint = _dataProvider->RehabilitationResourceData().rehabilitationTickets <= 0 &&
                            _currentTaskCategory != TaskCategory::Rehabilitation;
    const Callback<> onAccepted{this, &GUITaskPanel::OnRewardAccepted};
    // Each true condition adds 1: 20 tokens, no money and a point make 2. The sum must stand
    // before the first payment starts, as each one counts it down.
    _rewardsCount = (tokens > 0) + (money > 0) + earnsPoint;

    GUIPlayerResourceItemView& tokensView = badgeRewardItem->ResourceView();
    GUIPlayerResourceItemView& moneyView = moneyRewardItem->ResourceView();
    tokensView.Node().SetActive(tokens > 0);
    moneyView.Node().SetActive(money > 0);
    if (tokens > 0) {
        // `tokensView` is a reference to the item's own component, so the capture does not depend
        // on this call's frame and can be used after it returns.
        const auto fly = [this, &tokensView, tokens] {
            _levelPanel->AcceptReward(tokensView.ResourceContainer(), tokens);
        };
        tokensView.Show(tokens, true, {this, fly}, onAccepted);
    }
    if (money > 0) {
        // The money is booked before its icons move, so the balance does not hang on the
        // animation.
        _dataProvider->IncreaseMoney(money);
        const auto fly = [this, &moneyView, money] {
            _moneyPanel->AcceptReward(false, moneyView.ResourceContainer(), money);
        };
        moneyView.Show(money, true, {this, fly}, onAccepted);
    }
    if (earnsPoint) {
        // Stored separately from the panel, which adds the point to its own count.
        _dataProvider->IncreaseRehabilitationPoints(1);
        ticketsPanel->AddRehabPoint(onAccepted);
    }
    taskCompleteAudioSource->Play();
}

void GUITaskPanel::OnRewardAccepted() {
    // The field is emptied before the call, so a callback that completes another task can store a
    // new one without losing it.
    if (--_rewardsCount == 0) std::exchange(_onRewardReceived, {})();
}

void GUITaskPanel::OnPointerUp(const PointerEvent& event) {
    GUITapButton::OnPointerUp(event);
    ticketsPanel->UpdateState();
}
