#include "foundation/config/prisoners/WishConfig.h"

#include "foundation/config/Configs.h"

void WishConfig::Members(JsonMembers& member) {
    member("maxFoodCount", maxFoodCount);
    member.Check("maxFoodCount", maxFoodCount >= 2, "must be 2 or more, as it is excluded from the draw");
    Configs::ReadPositive(member, "eatingOneFoodTime", eatingOneFoodTime);
}
