/*
 * Creates the hub on first use and keeps it across scene loads, along with its subscribers.
 */
#include "services/master/core/EngineEvents.h"

namespace Vexmoor::Master {

EngineEvents& EngineEvents::CheckInstance() {
    if (!_instance) {
        _instance = SceneObject::Create("VexmoorMasterEngineEvents").Add<EngineEvents>();
        _instance->Node().KeepAcrossLoads();
    }
    return *_instance;
}

} // namespace Vexmoor::Master
