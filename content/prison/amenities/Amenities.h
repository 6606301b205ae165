/// The three rooms off the north end of the cell block.
#pragma once

namespace Content {

struct PrisonParts;

void FurnishShowerRoom(PrisonParts& prison);
void FurnishMediaRoom(PrisonParts& prison);
void FurnishWardrobe(PrisonParts& prison);

} // namespace Content
