/// The rooms that are bought for their own sake: buffet, church, bar, casino and fight club.
#pragma once

#include "content/prison/Prison.h"

namespace Content {

void FurnishLeisureRooms(PrisonParts& prison);

} // namespace Content
