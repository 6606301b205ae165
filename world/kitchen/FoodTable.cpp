/*
 * Both lookups follow the listed order: one gathers the types of displays whose own active flag is
 * set, the other gives the first match even if switched off, or null.
 */
#include "world/kitchen/FoodTable.h"

#include "player/devices/FoodTableFoodView.h"

std::vector<FoodType> FoodTable::GetAvailableFoodTypes() const {
    std::vector<FoodType> types;
    for (const FoodTableFoodView* view : foodViews) {
        if (view->Node().IsActiveSelf()) types.push_back(view->foodType);
    }
    return types;
}

FoodTableFoodView* FoodTable::GetViewByType(FoodType foodType) const {
    const auto found = std::ranges::find(foodViews, foodType, &FoodTableFoodView::foodType);
    return found == foodViews.end() ? nullptr : *found;
}
