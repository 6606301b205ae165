/*
 * Reads a media entry, whose id and list of materials must both be filled.
 */
#include "foundation/config/production/MediaConfig.h"

#include "foundation/config/Configs.h"

void MediaConfig::Members(JsonMembers& member) {
    Configs::ReadNonEmpty(member, "id", id);
    Configs::ReadNonEmpty(member, "materials", materials);
}
