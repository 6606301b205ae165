#include "foundation/config/views/DayCompletedAnimationConfig.h"

#include "platform/storage/JsonRecord.h"

void DayCompletedAnimationConfig::Members(JsonMembers& member) {
    member("viewSpawnDelay", viewSpawnDelay);
    member("columnHeaderDelay", columnHeaderDelay);
}
