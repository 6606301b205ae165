/// The registry with its holding cell, the exit corridor and the security room.
#pragma once

#include "content/prison/Prison.h"

namespace Content {

void FurnishRegistry(PrisonParts& prison);
void FurnishExitCorridor(PrisonParts& prison);
void FurnishSecurityRoom(PrisonParts& prison);

} // namespace Content
