/// The yard: its ground, the places where prisoners idle and gather, and all that stands in and around it.
#pragma once

#include "content/prison/Prison.h"

namespace Content {

void FurnishYard(PrisonParts& prison);

} // namespace Content
