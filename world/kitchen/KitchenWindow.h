/// A serving window, reserved for one prisoner at a time, with his order.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class Prisoner;
struct FoodTaskData;

class KitchenWindow final : public Component {
public:
    Required<SceneObject> prisonerTransform{"prisonerTransform"};
    /// Where the server stands.
    Required<SceneObject> cookTransform{"cookTransform"};
    bool isPlayerWindow = false;

    Event<KitchenWindow&, bool> OnBusyStateChanged;
    /// With null when the order is cleared.
    Event<KitchenWindow&, std::shared_ptr<FoodTaskData>> OnTaskUpdated;

    SceneObject& PrisonerTransform() const { return *prisonerTransform; }
    SceneObject& CookTransform() const { return *cookTransform; }
    bool IsPlayerWindow() const { return isPlayerWindow; }
    const std::shared_ptr<FoodTaskData>& TaskData() const { return _taskData; }
    Prisoner* AssignedPrisoner() const { return _assignedPrisoner; }
    bool IsBusy() const { return AssignedPrisoner() != nullptr; }

    void Assign(Prisoner& prisoner);
    void Clear();
    void SetTask(std::shared_ptr<FoodTaskData> taskData);

private:
    std::shared_ptr<FoodTaskData> _taskData;
    Ref<Prisoner> _assignedPrisoner;
};
