/*
 * Draws a random look for a new prisoner and names the parts of a look for its JSON record.
 */
#include "characters/looks/PrisonerSkin.h"

#include "foundation/extensions/EnumerableExtensions.h"
#include "platform/storage/JsonRecord.h"

PrisonerSkin PrisonerSkin::RandomStyle() {
    using EnumerableExtensions::RandomObject;
    PrisonerSkin skin;
    skin.bodyStyle = RandomObject(std::vector{BodyStyle::Fat, BodyStyle::Muscle, BodyStyle::Thin});
    skin.eyebrowsStyle = RandomObject(EnumValues<EyebrowsStyle>());
    skin.hairStyle = RandomObject(EnumValues<HairStyle>());
    // The body has to be drawn before the head: a fat body gets the fat head, while the other two
    // draw between the muscle and the thin one, so a thin body may carry a muscle head.
    skin.headStyle = skin.bodyStyle == BodyStyle::Fat
                         ? HeadStyle::FatHead
                         : RandomObject(std::vector{HeadStyle::MuscleHead, HeadStyle::ThinHead});
    skin.noseStyle = RandomObject(EnumValues<NoseStyle>());
    skin.skinColor = RandomObject(EnumValues<SkinColor>());
    skin.hairColor = RandomObject(EnumValues<HairColor>());
    // `showHairTail` is not drawn and stays false.
    return skin;
}

void PrisonerSkin::Members(JsonMembers& member) {
    // The strings are the keys in the record, so a field can be renamed without changing them.
    member("BodyStyle", bodyStyle);
    member("EyebrowsStyle", eyebrowsStyle);
    member("HairStyle", hairStyle);
    member("HeadStyle", headStyle);
    member("NoseStyle", noseStyle);
    member("ShowHairTail", showHairTail);
    member("SkinColor", skinColor);
    member("HairColor", hairColor);
}
