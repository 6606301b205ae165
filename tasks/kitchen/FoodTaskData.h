/// One prisoner's order at a kitchen window, and whoever follows it being put on a tray.
/// The records are shared: the window, the tray and the display all count on the same ones.
#pragma once

#include <memory>
#include <vector>

#include "characters/prisoner/Prisoner.h"
#include "platform/core/Ref.h"

struct FoodData;

using FoodDataList = std::vector<std::shared_ptr<FoodData>>;

struct FoodTaskData {
    Ref<Prisoner> prisoner;
    FoodDataList foodsData;
};

class IFoodTaskController {
public:
    virtual ~IFoodTaskController() = default;

    /// With the tray's counts, whenever food lands on it.
    virtual void OnFoodTaskDataChanged(const FoodDataList& foods) = 0;
    virtual void SetFoodCollected(bool isCollected) = 0;
};
