/// While forced ads are on, asks for an interstitial at natural pauses: a step done, a task over, a popover closed.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "tasks/model/PrisonTask.h"

class AdsController;
class GUIController;
class TasksController;

class AdsInterstitialTriggersController final : public Component, public IPrisonTaskObserver {
public:
    void Init(TasksController& tasksController, GUIController& guiController, AdsController& adsController);
    /// Tasks that are already observed stay so until they end.
    void SetActive(bool isActive);
    void OnInterstitialTriggered(const std::string& triggerName);

    void PrisonTaskStepChanged(PrisonTask& task) override;
    void PrisonTaskCompleted(PrisonTask& task) override;
    void PrisonTaskFailed(PrisonTask& task) override;

private:
    void Subscribe(const Object* owner);

    Ref<TasksController> _tasksController;
    Ref<GUIController> _guiController;
    Ref<AdsController> _adsController;
    /// Owns the subscriptions, and exists while the switch is on.
    std::unique_ptr<Object> _subscriptions;
};
