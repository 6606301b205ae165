/*
 * Reads a room's id, which must not be empty, and the list of needs allowed there.
 */
#include "foundation/config/prison/PrisonRoomConfig.h"

#include "foundation/config/Configs.h"
#include "needs/contracts/NeedsTypes.h"

void PrisonRoomConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "id", id);
    member("roomAvailableNeeds", roomAvailableNeeds);
}
