/*
 * Puts up the reward panel and counts frame time until `timeToShow`, then hides the panel and
 * tells the listeners.
 */
#include "ui/notifications/GUINotificationView.h"

#include "tasks/model/PrisonTask.h"
#include "ui/notifications/GUITaskCompletedPanel.h"

void GUINotificationView::WhenCreated() {
    taskCompletedPanel->Node().SetActive(false);
}

void GUINotificationView::ShowTaskCompletedView(const PrisonTask& task) {
    ShowReward(task.Reward());
}

void GUINotificationView::ShowTestTaskCompleted() {
    if (!_isTimerActive) ShowReward({.tokens = 5, .money = 10});
}

void GUINotificationView::ShowTest10MoneyReward() {
    // Starts no timer here, because `ShowMoneyReward` activates the panel and hands over its own
    // callback for hiding it.
    if (!_isTimerActive) taskCompletedPanel->ShowMoneyReward(10);
}

void GUINotificationView::ShowReward(PrisonTaskReward reward) {
    // `ShowReward` does not activate the panel itself, so that is done first.
    taskCompletedPanel->Node().SetActive(true);
    taskCompletedPanel->ShowReward(reward);
    _isTimerActive = true;
}

void GUINotificationView::EachFrame(float deltaTime) {
    if (!_isTimerActive) return;
    _currentTime += deltaTime;
    if (_currentTime < timeToShow) return;
    taskCompletedPanel->Node().SetActive(false);
    _isTimerActive = false;
    // Reset before the event, so that a listener that shows another reward gets the full time.
    _currentTime = 0;
    CompletedShowReward();
}
