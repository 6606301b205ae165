/// A prisoner's look: drawn when he is created, and saved with him.
#pragma once

#include "platform/core/NamedEnum.h"

class JsonMembers;

// The order counts: `PrisonerSkinChanger` uses a value as an index, so `Thin`, which is 1, picks
// the second hands mesh of its list. A new value needs its entry at the same place there.
NAMED_ENUM(BodyStyle, Fat, Thin, Muscle);
// Ordered differently from `BodyStyle`, so the number of one cannot stand for the other.
NAMED_ENUM(HeadStyle, FatHead, MuscleHead, ThinHead);
NAMED_ENUM(EyebrowsStyle, Eyebrows1, Eyebrows2, Eyebrows3);
NAMED_ENUM(HairStyle, Hair1, Hair2, Hair3, Hair4, Hair5, Hair6, Hair7, Hair8);
NAMED_ENUM(NoseStyle, Nose1, Nose2, Nose3, Nose4);
NAMED_ENUM(SkinColor, SkinColor1, SkinColor2, SkinColor3, SkinColor4, SkinColor5, SkinColor6);
NAMED_ENUM(HairColor, HairColor1, HairColor2, HairColor3, HairColor4, HairColor5, HairColor6, HairColor7);

struct PrisonerSkin {
    BodyStyle bodyStyle{};
    EyebrowsStyle eyebrowsStyle{};
    HairStyle hairStyle{};
    HeadStyle headStyle{};
    NoseStyle noseStyle{};
    bool showHairTail = false;
    SkinColor skinColor{};
    HairColor hairColor{};

    static PrisonerSkin RandomStyle();

    void Members(JsonMembers& member);
    // Compares each field, the hair tail included.
    bool operator==(const PrisonerSkin&) const = default;
};
