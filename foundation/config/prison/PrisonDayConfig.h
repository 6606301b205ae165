/// The stages of a guided day, with their pictures and names.
#pragma once

#include "platform/pictures/Sprite.h"
#include "platform/text/LocalizedString.h"

class JsonMembers;

// A stage's picture in two states, kept together so that one key per stage holds both.
struct StageSpritesPair {
    Sprite activeSprite;
    Sprite disabledSprite;

    void Members(JsonMembers& member);
};

struct PrisonDayConfig {
    int maxPrisonersPerDay = 4;
    int combatTasksNumber = 1;
    StageSpritesPair startDayStageSprite, acceptPrisonersStageSprite, freePrisonersStageSprite, walkStageSprite,
        canteenStageSprite, backToCellsStageSprite, nightStageSprite;
    // Kept apart from the pictures, so a new stage needs fields here and lines of its own in
    // Members.
    LocalizedString startDayStageName, acceptPrisonersStageName, freePrisonersStageName, walkStageName,
        canteenStageName, backToCellsStageName;

    void Members(JsonMembers& member);
};
