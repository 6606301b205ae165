/// The kitchen: the dining hall, the serving line and the cook's side behind it.
#pragma once

#include "content/prison/Prison.h"

namespace Content {

void FurnishKitchen(PrisonParts& prison);

} // namespace Content
