/// The kinds of food that the kitchen serves.
#pragma once

#include "platform/core/NamedEnum.h"

NAMED_ENUM(FoodType, Bakes, Fruits, Meat);
