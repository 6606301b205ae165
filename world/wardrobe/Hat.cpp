/*
 * Decides a hat's size by its AnaliticsID; an id missing from the list counts as not large.
 */
#include "world/wardrobe/Hat.h"

#include "platform/core/Lists.h"

bool Hat::IsLarge() const {
    constexpr std::string_view LargeHats[] = {"HatsCowboy", "HatsCylinder", "HatsGentelmens", "HatsLasVegas",
                                              "HatsMilitary"};
    return Contains(LargeHats, AnaliticsID);
}
