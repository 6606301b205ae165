#include "foundation/config/prison/PrisonDayConfig.h"

#include "platform/storage/JsonRecord.h"

void StageSpritesPair::Members(JsonMembers& member) {
    member("activeSprite", activeSprite);
    member("disabledSprite", disabledSprite);
}

void PrisonDayConfig::Members(JsonMembers& member) {
    member("maxPrisonersPerDay", maxPrisonersPerDay);
    member("combatTasksNumber", combatTasksNumber);
    member("startDayStageSprite", startDayStageSprite);
    member("acceptPrisonersStageSprite", acceptPrisonersStageSprite);
    member("freePrisonersStageSprite", freePrisonersStageSprite);
    member("walkStageSprite", walkStageSprite);
    member("canteenStageSprite", canteenStageSprite);
    member("backToCellsStageSprite", backToCellsStageSprite);
    member("nightStageSprite", nightStageSprite);
    member("startDayStageName", startDayStageName);
    member("acceptPrisonersStageName", acceptPrisonersStageName);
    member("freePrisonersStageName", freePrisonersStageName);
    member("walkStageName", walkStageName);
    member("canteenStageName", canteenStageName);
    member("backToCellsStageName", backToCellsStageName);
}
