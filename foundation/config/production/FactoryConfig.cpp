/*
 * Reads one machine's record, in which both product counts and the cycle time must be above 0.
 */
#include "foundation/config/production/FactoryConfig.h"

#include "foundation/config/Configs.h"

void FactoryConfig::Members(JsonMembers& member) {
    // Saved stock is keyed by this number, so changing it in the config parts a machine from its
    // stock.
    member("id", id);
    member("type", type);
    Configs::ReadPositive(member, "maxProductCount", maxProductCount, Configs::Most::Things);
    Configs::ReadPositive(member, "productPerIterationCount", productPerIterationCount, Configs::Most::Things);
    member("level", level);
    member("productPrefab", productPrefab);
    member("containerPrefab", containerPrefab);
    Configs::ReadPositive(member, "productionTime", productionTime, Configs::Most::PlaySeconds);
    member("title", title);
    member("pickUpCommandLabel", pickUpCommandLabel);
}
