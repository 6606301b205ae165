/*
 * Reads the order limit and the eating time for one dish.
 */
#include "foundation/config/prisoners/WishConfig.h"

#include "foundation/config/Configs.h"

void WishConfig::Members(JsonMembers& member) {
    Configs::ReadBounded(member, "maxFoodCount", maxFoodCount, 0, Configs::Most::Things);
    // The range above lets 0 and 1 through, and this check stops them. With 2, the highest draw is
    // 1.
    member.Check("maxFoodCount", maxFoodCount >= 2, "must be 2 or more, as it is excluded from the draw");
    Configs::ReadPositive(member, "eatingOneFoodTime", eatingOneFoodTime, Configs::Most::PlaySeconds);
}
