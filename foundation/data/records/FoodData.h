/// One line of a prisoner's food order.
#pragma once

#include "foundation/config/production/FoodType.h"

struct FoodData {
    FoodData(FoodType foodType, int totalCount) : foodType(foodType), totalCount(totalCount) {}

    FoodType foodType;
    int currentCount = 0;
    int totalCount;
};
