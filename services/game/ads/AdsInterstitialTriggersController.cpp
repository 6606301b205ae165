/*
 * Turns moments in the game into interstitial requests: a changed task step, a failed task, a
 * shown task reward and the closing of certain popovers. SetActive creates or drops one owner
 * object for all the event subscriptions, and Subscribe ties them to it. Tasks are observed one by
 * one from their creation until they complete or fail. All triggers go through
 * OnInterstitialTriggered to AdsController, which decides whether an ad is shown.
 */
#include "services/game/ads/AdsInterstitialTriggersController.h"

#include "services/game/ads/AdsController.h"
#include "tasks/controller/TasksController.h"
#include "ui/GUIController.h"
#include "ui/buildings/GUIPrisonBuildingsPopover.h"
#include "ui/buildings/GUIPrisonTargetsPopover.h"
#include "ui/daysummary/GUIDayCompletedPopover.h"
#include "ui/hud/GUIHUDView.h"
#include "ui/level/GUILevelUpPopover.h"
#include "ui/notifications/GUINotificationView.h"

using namespace AdRewardableTriggers;

// Only stores the references; Subscribe follows them, so this must run before SetActive(true).
void AdsInterstitialTriggersController::Init(TasksController& tasksController, GUIController& guiController,
                                             AdsController& adsController) {
    _tasksController = tasksController;
    _guiController = guiController;
    _adsController = adsController;
}

void AdsInterstitialTriggersController::SetActive(bool isActive) {
    // The pointer doubles as the active flag, so a repeated call neither subscribes twice nor
    // replaces the owner.
    if (isActive == (_subscriptions != nullptr)) return;
    _subscriptions = isActive ? std::make_unique<Object>() : nullptr;
    if (isActive) Subscribe(_subscriptions.get());
}

void AdsInterstitialTriggersController::Subscribe(const Object* owner) {
    // Picks up tasks as they are created; one that already exists at this point is not observed.
    // Ordinary and combat tasks share the callback.
    const Callback<PrisonTask&> observe{owner, [this](PrisonTask& task) { task.AddTaskObserver(this); }};
    _tasksController->OnTaskCreated += observe;
    _tasksController->OnCombatTaskCreated += observe;

    GUIController& gui = *_guiController;
    // The completion trigger waits for the reward notification to finish, instead of firing when
    // the task itself completes.
    gui.hudView->notificationView->CompletedShowReward +=
        {owner, [this] { OnInterstitialTriggered(TaskCompletedTrigger); }};
    const auto onPopoverChanged = [this](UI::GUIPopover& popover) {
        // Reacts to closing and ignores opening. The name is built from the popover's own id, so
        // an id of "level" would give "level_closed".
        if (!popover.IsShown()) OnInterstitialTriggered(popover.Id() + PopoverClosedTrigger);
    };
    UI::GUIPopover* watched[] = {gui.prisonBuildingsPopover, gui.prisonTargetsPopover, gui.levelUpPopover,
                                 gui.dayCompletePopover};
    for (UI::GUIPopover* popover : watched) popover->ChangedShownState += {owner, onPopoverChanged};
}

void AdsInterstitialTriggersController::OnInterstitialTriggered(const std::string& triggerName) {
    _adsController->HandleInterstitialTrigger(triggerName);
}

void AdsInterstitialTriggersController::PrisonTaskStepChanged(PrisonTask&) {
    OnInterstitialTriggered(StepCompletedTrigger);
}

void AdsInterstitialTriggersController::PrisonTaskCompleted(PrisonTask& task) {
    // Only detaches. Asking for an ad here as well would make two requests for one completed task,
    // since the reward notification sends its own.
    task.RemoveTaskObserver(this);
}

void AdsInterstitialTriggersController::PrisonTaskFailed(PrisonTask& task) {
    OnInterstitialTriggered(TaskFailedTrigger);
    // A failed task is finished too, so observing ends here just as it does on completion.
    task.RemoveTaskObserver(this);
}
