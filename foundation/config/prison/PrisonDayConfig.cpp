/*
 * Binds the day's limits, stage pictures and stage names to their JSON keys; each stage's picture
 * entry is a record of its own, described by StageSpritesPair::Members.
 */
#include "foundation/config/prison/PrisonDayConfig.h"

#include "foundation/config/Configs.h"
#include "platform/storage/JsonRecord.h"

void StageSpritesPair::Members(JsonMembers& member) {
    member("activeSprite", activeSprite);
    member("disabledSprite", disabledSprite);
}

void PrisonDayConfig::Members(JsonMembers& member) {
    // Both counts may be 0 but not negative, and stop at the limits in Configs::Most.
    Configs::ReadBounded(member, "maxPrisonersPerDay", maxPrisonersPerDay, 0, Configs::Most::Prisoners);
    Configs::ReadBounded(member, "combatTasksNumber", combatTasksNumber, 0, Configs::Most::Things);
    member("startDayStageSprite", startDayStageSprite);
    member("acceptPrisonersStageSprite", acceptPrisonersStageSprite);
    member("freePrisonersStageSprite", freePrisonersStageSprite);
    member("walkStageSprite", walkStageSprite);
    member("canteenStageSprite", canteenStageSprite);
    member("backToCellsStageSprite", backToCellsStageSprite);
    member("nightStageSprite", nightStageSprite);
    // Names cover six of the seven stages; the night has pictures only.
    member("startDayStageName", startDayStageName);
    member("acceptPrisonersStageName", acceptPrisonersStageName);
    member("freePrisonersStageName", freePrisonersStageName);
    member("walkStageName", walkStageName);
    member("canteenStageName", canteenStageName);
    member("backToCellsStageName", backToCellsStageName);
}
