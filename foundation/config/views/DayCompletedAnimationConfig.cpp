/*
 * Reads the two delays of the day's summary, each from 0, for no wait, up to the shared limit for
 * view times.
 */
#include "foundation/config/views/DayCompletedAnimationConfig.h"

#include "foundation/config/Configs.h"
#include "platform/storage/JsonRecord.h"

void DayCompletedAnimationConfig::Members(JsonMembers& member) {
    Configs::ReadBounded(member, "viewSpawnDelay", viewSpawnDelay, 0.0f, Configs::Most::ViewSeconds);
    Configs::ReadBounded(member, "columnHeaderDelay", columnHeaderDelay, 0.0f, Configs::Most::ViewSeconds);
}
