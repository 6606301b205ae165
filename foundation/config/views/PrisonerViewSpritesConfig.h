/// The pieces from which a prisoner's portrait is put together.
#pragma once

#include <vector>

#include "platform/pictures/Sprite.h"

class JsonMembers;
// Declared without their values: a scoped enum has int as its underlying type by default, so it
// can be stored by value and in vectors here without the header that lists its values.
enum class EyebrowsStyle;
enum class HairColor;
enum class HairStyle;
enum class HeadStyle;
enum class NoseStyle;
enum class SkinColor;

// One head picture for one style, with the skin colours it suits.
struct HeadSprites {
    Sprite sprite;
    HeadStyle headStyleStyle{};
    // An empty list matches no colour, so such a head is never chosen.
    std::vector<SkinColor> skinColors;

    void Members(JsonMembers& member);
};

// Several hair styles may share one set of sprites, among which the colour then picks.
struct HairStyleGroup {
    struct HairSprites {
        Sprite sprite;
        std::vector<HairColor> hairColors;

        void Members(JsonMembers& member);
    };

    std::vector<HairStyle> hairStyle;
    std::vector<HairSprites> sprites;

    void Members(JsonMembers& member);
};

// Stands for a single style, unlike a hair group, and holds a sprite for each set of skin colours.
struct NoseStyleGroup {
    struct NoseSprites {
        Sprite sprite;
        std::vector<SkinColor> skinColors;

        void Members(JsonMembers& member);
    };

    NoseStyle noseStyle{};
    std::vector<NoseSprites> sprites;

    void Members(JsonMembers& member);
};

struct BrowSprites {
    Sprite sprite;
    EyebrowsStyle eyebrowsStyle{};

    void Members(JsonMembers& member);
};

/// Each lookup gives the first piece that fits both style and colour, or an empty sprite.
struct PrisonerViewSpritesConfig {
    std::vector<HeadSprites> headSprites;
    std::vector<HairStyleGroup> hairSprites;
    std::vector<NoseStyleGroup> noseSprites;
    std::vector<BrowSprites> browSprites;

    Sprite GetBody(HeadStyle style, SkinColor color) const;
    Sprite GetHair(HairStyle style, HairColor color) const;
    Sprite GetNose(NoseStyle style, SkinColor color) const;
    Sprite GetBrow(EyebrowsStyle style) const;
    void Members(JsonMembers& member);
};
