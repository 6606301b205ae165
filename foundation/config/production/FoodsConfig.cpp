/*
 * Draws a random dish for a kind of food. On reading, it checks that each kind has an entry and
 * that each entry has named dishes, which together keep the draw from giving an empty template.
 */
#include "foundation/config/production/FoodsConfig.h"

#include <algorithm>

#include "foundation/config/Configs.h"
#include "foundation/extensions/EnumerableExtensions.h"

void FoodSettings::Members(JsonMembers& member) {
    member("foodType", foodType);
    Configs::ReadNonEmpty(member, "foodPrefabs", foodPrefabs);
    member.Check("foodPrefabs",
                 std::ranges::none_of(foodPrefabs, [](const Template& food) { return food.Name().empty(); }),
                 "must name a template in each item");
}

Template FoodsConfig::GetRandomFoodPrefabByType(FoodType foodType) const {
    // The search stops at the first entry of the type, so a second one would never be drawn from.
    const FoodSettings* settings = ListExtensions::FindBy(foodSettings, &FoodSettings::foodType, foodType);
    return settings ? EnumerableExtensions::RandomObject(settings->foodPrefabs) : Template();
}

void FoodsConfig::Members(JsonMembers& member) {
    member("foodSettings", foodSettings);
    // Walks the enum and not the list, so a kind without an entry is noticed, and one added to
    // FoodType is demanded at once.
    for (FoodType type : EnumValues<FoodType>()) {
        member.Check("foodSettings", ListExtensions::FindBy(foodSettings, &FoodSettings::foodType, type) != nullptr,
                     "has no " + EnumName(type));
    }
}
