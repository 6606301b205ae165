/// The empty rooms: floors, walls, ceilings, lamps, windows, signs and doors.
#pragma once

#include "content/kit/Masonry.h"
#include "content/prison/Prison.h"
#include "platform/text/LocalizedString.h"

namespace Content {

/// Fills `prison.shells`. The yard gets only its object and its solids; its look is that of the buildings around it.
void BuildShells(PrisonParts& prison);

LocalizedString TitleOf(const FloorPlan::Room& room);
/// The inside of a room's walls, in x and z.
Rect InsideOf(const FloorPlan::Room& room);

} // namespace Content
