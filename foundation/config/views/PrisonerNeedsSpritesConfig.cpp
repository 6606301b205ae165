/*
 * Reads a list that pairs needs with sprites and searches it by need.
 */
#include "foundation/config/views/PrisonerNeedsSpritesConfig.h"

#include "foundation/extensions/ListExtensions.h"
#include "needs/contracts/NeedsTypes.h"
#include "platform/storage/JsonRecord.h"

void Configs::NeedData::Members(JsonMembers& member) {
    member("type", type);
    member("sprite", sprite);
}

Sprite PrisonerNeedsSpritesConfig::GetSpriteForNeed(NeedsTypes needType) const {
    // The first record of a need wins, so a second one for it is never shown.
    const auto* data = ListExtensions::FindBy(needsData, &Configs::NeedData::type, needType);
    return data ? data->sprite : Sprite();
}

// Needs without a record are let through here, so callers have to expect an empty sprite.
void PrisonerNeedsSpritesConfig::Members(JsonMembers& member) {
    member("needsData", needsData);
}
