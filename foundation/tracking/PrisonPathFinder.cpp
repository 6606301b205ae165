/*
 * Searches the rooms breadth first, so the first route to reach the target crosses the fewest
 * passages.
 */
#include "foundation/tracking/PrisonPathFinder.h"

#include "foundation/extensions/ListExtensions.h"
#include "world/places/PrisonersCollectionArea.h"
#include "world/rooms/PrisonRoom.h"

namespace {

struct Route {
    const PrisonRoom* room;
    std::vector<PrisonersCollectionArea*> areas;
};

} // namespace

std::optional<std::vector<PrisonersCollectionArea*>> PrisonPathFinder::FindPath(const PrisonRoom* start,
                                                                                const PrisonRoom* target) {
    if (!start || !target) return std::nullopt;

    // Serves both as the queue and as the record of rooms already seen; `next` walks it while it
    // grows.
    std::vector<Route> reached{{start, {}}};
    for (std::size_t next = 0; next < reached.size(); ++next) {
        // A copy, because `push_back` below may move the elements of the vector.
        const Route route = reached[next];
        // When start and target are the same room this gives an empty list, which is not the same
        // as no way.
        if (route.room == target) return route.areas;
        for (PrisonersCollectionArea* area : route.room->Areas()) {
            const PrisonRoom* neighbour = area->targetRoom;
            // Skipping rooms already reached keeps the shorter route and lets the search end where
            // passages form a loop.
            if (!neighbour || ListExtensions::FindBy(reached, &Route::room, neighbour)) continue;
            reached.push_back({neighbour, route.areas});
            reached.back().areas.push_back(area);
        }
    }
    return std::nullopt;
}
