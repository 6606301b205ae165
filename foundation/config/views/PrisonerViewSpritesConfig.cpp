/*
 * Picks the sprites of a portrait by style and colour. Members describes four lists, and each
 * lookup walks its own in order and stops at the first match, so order decides between overlapping
 * entries. Heads and brows are flat lists, while hair and noses are grouped by style, with the
 * colours one level down.
 */
#include "foundation/config/views/PrisonerViewSpritesConfig.h"

#include "characters/looks/PrisonerSkin.h"
#include "foundation/extensions/ListExtensions.h"
#include "platform/storage/JsonRecord.h"

void HeadSprites::Members(JsonMembers& member) {
    member("sprite", sprite);
    member("headStyleStyle", headStyleStyle);
    member("skinColors", skinColors);
}

void HairStyleGroup::HairSprites::Members(JsonMembers& member) {
    member("sprite", sprite);
    member("hairColors", hairColors);
}

void HairStyleGroup::Members(JsonMembers& member) {
    member("hairStyle", hairStyle);
    member("sprites", sprites);
}

void NoseStyleGroup::NoseSprites::Members(JsonMembers& member) {
    member("sprite", sprite);
    member("skinColors", skinColors);
}

void NoseStyleGroup::Members(JsonMembers& member) {
    member("noseStyle", noseStyle);
    member("sprites", sprites);
}

void BrowSprites::Members(JsonMembers& member) {
    member("sprite", sprite);
    member("eyebrowsStyle", eyebrowsStyle);
}

Sprite PrisonerViewSpritesConfig::GetBody(HeadStyle style, SkinColor color) const {
    for (const HeadSprites& head : headSprites) {
        // One head sprite may serve several skin colours, so the style is compared and the colour
        // is searched for.
        if (head.headStyleStyle == style && Contains(head.skinColors, color)) return head.sprite;
    }
    // No entry fits, which leaves just this piece empty; the other lookups do not depend on it.
    return {};
}

Sprite PrisonerViewSpritesConfig::GetHair(HairStyle style, HairColor color) const {
    for (const HairStyleGroup& group : hairSprites) {
        // A group may serve several hair styles, so the style is looked for in a list, where a
        // nose group holds a single one.
        if (!Contains(group.hairStyle, style)) continue;
        for (const HairStyleGroup::HairSprites& hair : group.sprites) {
            // If this group lacks the colour, the search goes on. With the style in groups 1 and 3
            // and the colour only in group 3, the sprite comes from group 3.
            if (Contains(hair.hairColors, color)) return hair.sprite;
        }
    }
    return {};
}

Sprite PrisonerViewSpritesConfig::GetNose(NoseStyle style, SkinColor color) const {
    for (const NoseStyleGroup& group : noseSprites) {
        // Several groups may hold the same style; they are tried in turn until one has the colour.
        if (group.noseStyle != style) continue;
        for (const NoseStyleGroup::NoseSprites& nose : group.sprites) {
            if (Contains(nose.skinColors, color)) return nose.sprite;
        }
    }
    return {};
}

Sprite PrisonerViewSpritesConfig::GetBrow(EyebrowsStyle style) const {
    // Brows have no colours, so the style alone decides.
    const BrowSprites* brow = ListExtensions::FindBy(browSprites, &BrowSprites::eyebrowsStyle, style);
    return brow ? brow->sprite : Sprite();
}

void PrisonerViewSpritesConfig::Members(JsonMembers& member) {
    member("headSprites", headSprites);
    member("hairSprites", hairSprites);
    member("noseSprites", noseSprites);
    member("browSprites", browSprites);
}
