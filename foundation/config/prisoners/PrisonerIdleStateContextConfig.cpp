/*
 * Reads the one switch that tells whether idle standing is included.
 */
#include "foundation/config/prisoners/PrisonerIdleStateContextConfig.h"

#include "platform/storage/JsonRecord.h"

void PrisonerIdleStateContextConfig::Members(JsonMembers& member) {
    member("includeIdleStanding", includeIdleStanding);
}
