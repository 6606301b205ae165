/// Finds the way from one room to another.
#pragma once

#include <optional>
#include <vector>

class PrisonRoom;
class PrisonersCollectionArea;

namespace PrisonPathFinder {

/// The passages to cross, in walking order, with the fewest changes of room; none at all if there is no way.
std::optional<std::vector<PrisonersCollectionArea*>> FindPath(const PrisonRoom* start, const PrisonRoom* target);

} // namespace PrisonPathFinder
