/// The workshop: four machines, their raw material, and the building site in front of it until it is bought.
#pragma once

namespace Content {

struct PrisonParts;

void FurnishWorkshop(PrisonParts& prison);

} // namespace Content
