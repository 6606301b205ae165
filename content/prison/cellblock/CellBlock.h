/// The cells room: its hall, the ten cells and the gates lever.
#pragma once

#include "content/prison/Prison.h"

namespace Content {

void FurnishCellBlock(PrisonParts& prison);

} // namespace Content
