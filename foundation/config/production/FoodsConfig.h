/// The dishes of each kind of food.
#pragma once

#include <vector>

#include "foundation/config/production/FoodType.h"
#include "platform/scene/Template.h"

class JsonMembers;

struct FoodSettings {
    FoodType foodType = FoodType::Bakes;
    std::vector<Template> foodPrefabs;

    void Members(JsonMembers& member);
};

struct FoodsConfig {
    std::vector<FoodSettings> foodSettings;

    /// From the first entry of that type; empty when there is none.
    Template GetRandomFoodPrefabByType(FoodType foodType) const;
    void Members(JsonMembers& member);
};
