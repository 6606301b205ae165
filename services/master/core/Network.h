/// Whether the device is online.
#pragma once

#include "services/master/core/Coroutines.h"

namespace Vexmoor::Master {

namespace Network {

/// Until the first check has finished, the platform's word is taken for it.
bool HasConnection();
/// Checks again and again, for as long as the program runs.
Routine CheckConnectionRoutine(Coroutines& runner);

} // namespace Network

} // namespace Vexmoor::Master
