/// The services library's entry point.
#pragma once

#include "services/master/core/Settings.h"

namespace Vexmoor::Master {

namespace Startup {

/// Once, before the first scene.
void OnLoad();
/// The same with settings that do not come from the asset.
void Start(const Settings& settings);

} // namespace Startup

} // namespace Vexmoor::Master
