/*
 * Reads one mini-game and checks its counts and its list of objects to find.
 */
#include "foundation/config/minigames/MiniGameConfig.h"

#include "foundation/config/Configs.h"

void MiniGameConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "id", id);
    // The lower end is the number of objects to find, the upper the places used: 3 in 5 passes, 6
    // in 5 is refused.
    Configs::ReadRange(member, "correctObjectsCount", correctObjectsCount, "maxItemsCount", maxItemsCount,
                       Configs::Most::Things);
    Configs::ReadNonEmpty(member, "correctObjects", correctObjects);
    // May be empty, which leaves a game without distracting objects.
    member("otherObjects", otherObjects);
    member("gameLabel", gameLabel);
    member("descriptionLabel", descriptionLabel);
}
