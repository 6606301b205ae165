/*
 * Reads the two ranges of the fight settings as pairs of minimum and maximum, the task counts as
 * Things and the delays as PlaySeconds.
 */
#include "tasks/combat/FightTaskGenerationConfig.h"

#include "foundation/config/Configs.h"
#include "platform/storage/JsonRecord.h"

void FightTaskGenerationConfig::Members(JsonMembers& member) {
    Configs::ReadRange(member, "minTaskToGeneration", minTaskToGeneration, "maxTaskToGeneration", maxTaskToGeneration,
                       Configs::Most::Things);
    Configs::ReadRange(member, "minDelayBeforeStart", minDelayBeforeStart, "maxDelayBeforeStart", maxDelayBeforeStart,
                       Configs::Most::PlaySeconds);
}
