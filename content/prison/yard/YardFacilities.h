/// What is bought for the yard: the courts, telephones, post box, darts and comforts.
#pragma once

#include "content/prison/Prison.h"

namespace Content {

void AddYardFacilities(PrisonParts& prison);

} // namespace Content
