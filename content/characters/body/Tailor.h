/// Cuts skin and cloth to one of the three builds. Heights are those of the figure as it is modelled.
#pragma once

#include <cstdint>

#include "characters/looks/PrisonerSkin.h"
#include "content/characters/body/Loft.h"
#include "content/characters/body/Rig.h"

enum class SkinType;

namespace Content {

class Tailor {
public:
    static constexpr float Waist = 0.8f;
    /// Where sleeves and trouser legs end.
    static constexpr float LongSleeve = 0.77f, ShortSleeve = 0.98f, LongLeg = 0.13f, ShortLeg = 0.46f;

    Tailor(MeshBuilder& builder, BodyStyle style);

    /// For details that follow the trunk; each operation below leaves its own colour and bones on the brush.
    MeshBuilder& Brush(std::uint32_t color);
    /// On the front of the clothed trunk. x is a share of its half width, so that a design fits every build.
    Vec3 Front(float x, float y, float lift = 0) const;
    /// On the middle of its back.
    Vec3 Back(float y) const;

    Tailor& Shirt(std::uint32_t color, float bottom = Waist - 0.03f);
    Tailor& Sleeves(std::uint32_t color, float end);
    Tailor& Trousers(std::uint32_t color, float end = LongLeg);
    /// Bands all the way round, over the cloth.
    Tailor& Hoop(std::uint32_t color, float bottom, float top, float lift = 0.006f);
    Tailor& ArmHoop(std::uint32_t color, float bottom, float top, float lift = 0.005f);
    Tailor& LegHoop(std::uint32_t color, float bottom, float top, float lift = 0.005f);
    /// Down the outside of each leg.
    Tailor& Seam(std::uint32_t color, float end = LongLeg);
    Tailor& LegDots(std::uint32_t color, float end, float radius);
    /// A patch about the middle of the front, with its half widths below and above.
    Tailor& Bib(std::uint32_t color, float bottom, float lowerHalf, float top, float upperHalf, int layer = 1);
    Tailor& Pocket(std::uint32_t color, float left, float right, float bottom, float top, int layer = 1);
    Tailor& Buttons(std::uint32_t color, float x, float bottom, float top, int count, float radius = 0.014f);
    Tailor& Collar(std::uint32_t color);
    Tailor& Belt(std::uint32_t color, std::uint32_t buckle);
    /// Hangs from the waist to `bottom`, flaring.
    Tailor& Skirt(std::uint32_t color, float bottom);

    // In white, for a material to colour.
    Tailor& Skin(SkinType type);
    Tailor& Hands(float puff = 0);

private:
    void Arms(float bottom, float top, float puff, bool isHemmed);
    void Legs(float bottom, float top, float puff, bool isHemmed);
    void Trunk(float bottom, float top, float puff, bool isHemmed);
    void BareFeet();

    MeshBuilder& _m;
    Loft _trunk, _arm, _leg;
    float _handScale;
};

} // namespace Content
