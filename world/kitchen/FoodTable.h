/// The counter with one display for each kind of food.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Required.h"

class FoodTableFoodView;
class OffScreenTarget;

enum class FoodType;

class FoodTable final : public Component {
public:
    std::vector<FoodTableFoodView*> foodViews;
    Required<::OffScreenTarget> offScreenTarget{"offScreenTarget"};
    Required<SceneObject> cookTransform{"cookTransform"};

    const std::vector<FoodTableFoodView*>& FoodViews() const { return foodViews; }
    ::OffScreenTarget* OffScreenTarget() const { return offScreenTarget; }
    SceneObject& CookTransform() const { return *cookTransform; }

    /// Those of the displays that are switched on.
    std::vector<FoodType> GetAvailableFoodTypes() const;
    FoodTableFoodView* GetViewByType(FoodType foodType) const;
};
