/// The shelves, and the home places of the things that prisoners wish for, all over the prison.
#pragma once

#include "content/prison/Prison.h"

namespace Content {

/// After the shower room and the media room have been furnished.
void AddSupplies(PrisonParts& prison);

} // namespace Content
