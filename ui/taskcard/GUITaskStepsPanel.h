/// A dot for each step of a task, and the title of the step in hand.
#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Label;
class PrisonTask;

enum class StepState { Completed, InProgress, Pending };

class GUITaskStepView final : public Component {
public:
    Required<SceneObject> completeImage{"completeImage"};
    Required<SceneObject> inProgressImage{"inProgressImage"};
    Required<SceneObject> pendingImage{"pendingImage"};

    void SetState(StepState state);
};

class GUITaskStepsPanel final : public Component {
public:
    Required<Label> stepLabel{"stepLabel"};
    /// As many as the longest task has steps.
    std::vector<GUITaskStepView*> stepsViews;

    void SetTask(const PrisonTask& task);
    void UpdateSteps(const PrisonTask& task);
};
