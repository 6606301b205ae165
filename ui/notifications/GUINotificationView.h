/// Holds the panel of a completed task, and takes it away after a while.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

class GUITaskCompletedPanel;
class PrisonTask;
struct PrisonTaskReward;

class GUINotificationView final : public Component {
public:
    Required<GUITaskCompletedPanel> taskCompletedPanel{"taskCompletedPanel"};
    float timeToShow = 2;

    Event<> CompletedShowReward;

    GUITaskCompletedPanel& TaskCompletedPanel() const { return *taskCompletedPanel; }

    void ShowTaskCompletedView(const PrisonTask& task);

    // For trying the panel out. They do nothing while it is up.
    void ShowTestTaskCompleted();
    void ShowTest10MoneyReward();

private:
    void WhenCreated() override;
    void EachFrame(float deltaTime) override;
    void ShowReward(PrisonTaskReward reward);

    bool _isTimerActive = false;
    float _currentTime = 0;
};
