/*
 * Dresses one body style by drawing bands and patches around three lofts: the trunk, one arm and
 * one leg. Garment methods choose a colour and a thickness, draw through the lofts, and return the
 * Tailor so that calls can be chained. Trunk pieces go through Brush, which brings back the
 * trunk's bones after a limb has changed them, while Arms and Legs set bones for each side. Layers
 * are kept apart by thickness and not by drawing order.
 */
#include "content/characters/body/Tailor.h"

#include "characters/looks/ByEnum.h"
#include "characters/suits/SkinChangerComponent.h"

namespace Content {
namespace {

using namespace Rig;

// Each layer is a little thicker than the one that it covers.
constexpr float TrouserCloth = 0.006f, ShirtCloth = 0.014f, PatchStep = 0.004f;
// The thighs end at 0.77, above the trunk's bottom at 0.61, so their closed tops are hidden inside
// it.
constexpr float TrunkBottom = 0.61f, TrunkTop = 1.27f, ArmTop = 1.25f, ThighTop = 0.77f;

Loft TrunkOf(BodyStyle style) {
    const Loft fat{{{TrunkBottom, 0, 0},
                    {0.66f, 0.23f, 0.19f, 0.01f},
                    {0.8f, 0.3f, 0.26f, 0.03f},
                    {0.97f, 0.285f, 0.25f, 0.03f},
                    {1.12f, 0.25f, 0.19f, 0.01f},
                    {1.22f, 0.19f, 0.13f},
                    {TrunkTop, 0.06f, 0.06f}},
                   12};
    const Loft thin{{{TrunkBottom, 0, 0},
                     {0.66f, 0.19f, 0.115f},
                     {0.8f, 0.183f, 0.125f},
                     {0.97f, 0.185f, 0.13f},
                     {1.14f, 0.225f, 0.13f},
                     {1.22f, 0.2f, 0.1f},
                     {TrunkTop, 0.05f, 0.05f}}};
    const Loft muscle{{{TrunkBottom, 0, 0},
                       {0.66f, 0.205f, 0.13f},
                       {0.8f, 0.2f, 0.14f},
                       {0.97f, 0.225f, 0.165f, 0.01f},
                       {1.12f, 0.275f, 0.185f, 0.015f},
                       {1.22f, 0.23f, 0.13f},
                       {TrunkTop, 0.07f, 0.07f}}};
    return ByEnum(style, {fat, thin, muscle});
}

Loft RoundLoft(std::initializer_list<Vec2> heightsAndRadii) {
    Loft loft{{}, 7};
    for (Vec2 ring : heightsAndRadii) loft.sections.push_back({ring.x, ring.y, ring.y});
    return loft;
}

Loft ArmOf(BodyStyle style) {
    const Vec3 r = ByEnum<Vec3>(style, {{0.046f, 0.066f, 0.078f}, {0.035f, 0.046f, 0.054f}, {0.045f, 0.066f, 0.094f}});
    // The shoulder is rounded off above its joint: a radius of 0.078 gives a top of 1.16 + 0.0585
    // = 1.2185, with a ring of 0.7 of the radius just below it.
    const float top = ShoulderHeight + r.z * 0.75f;
    return RoundLoft({{WristHeight - 0.02f, r.x},
                      {0.85f, r.y},
                      {ElbowHeight, r.y * 1.08f},
                      {0.98f, (r.y + r.z) / 2},
                      {ShoulderHeight - 0.035f, r.z},
                      {top - r.z * 0.25f, r.z * 0.7f},
                      {std::min(top, ArmTop), 0}});
}

Loft LegOf(BodyStyle style) {
    const Vec3 r = ByEnum<Vec3>(style, {{0.064f, 0.09f, 0.125f}, {0.05f, 0.064f, 0.08f}, {0.058f, 0.08f, 0.1f}});
    return RoundLoft({{AnkleHeight - 0.02f, r.x},
                      {0.33f, r.y},
                      {KneeHeight, r.y * 1.08f},
                      {0.48f, r.y * 1.08f},
                      {0.66f, r.z},
                      {ThighTop, 0}});
}

} // namespace

Tailor::Tailor(MeshBuilder& builder, BodyStyle style)
    : _m(builder),
      _trunk(TrunkOf(style)),
      _arm(ArmOf(style)),
      _leg(LegOf(style)),
      _handScale(ByEnum(style, {1.25f, 1.12f, 1.3f})) {}

// Along with the colour it sets a blend from the hips bone to the chest bone between the two
// heights, so that trunk cloth bends at the waist. Call it again after drawing on a limb.
MeshBuilder& Tailor::Brush(std::uint32_t color) {
    return _m.Paint(color).Bones(Hips, Chest, {0, Waist - 0.02f, 0}, {0, 0.97f, 0});
}

Vec3 Tailor::Front(float x, float y, float lift) const {
    return _trunk.Front(x * _trunk.At(y).halfWidth, y, ShirtCloth + lift);
}

Vec3 Tailor::Back(float y) const {
    const Loft::Section section = _trunk.At(y);
    return {0, y, section.forward - section.halfDepth - ShirtCloth};
}

void Tailor::Trunk(float bottom, float top, float puff, bool isHemmed) {
    _trunk.Band(_m, bottom, top, puff, isHemmed);
}

void Tailor::Arms(float bottom, float top, float puff, bool isHemmed) {
    BothSides(_m, [&](int side) {
        _m.Bones(Arm + side, Forearm + side, {0, ElbowHeight + 0.06f, 0}, {0, ElbowHeight - 0.06f, 0});
        // Sleeves asks for ArmTop, 1.25, but the arm's loft ends lower, at 1.2185 on the fat body.
        // The limit keeps the band from running past its last section.
        _m.At({ShoulderX, 0, 0}, [&] { _arm.Band(_m, bottom, std::min(top, _arm.sections.back().y), puff, isHemmed); });
    });
}

void Tailor::Legs(float bottom, float top, float puff, bool isHemmed) {
    BothSides(_m, [&](int side) {
        _m.Bones(Thigh + side, Shin + side, {0, KneeHeight + 0.075f, 0}, {0, KneeHeight - 0.075f, 0});
        _m.At({LegX, 0, 0}, [&] { _leg.Band(_m, bottom, top, puff, isHemmed); });
    });
}

Tailor& Tailor::Shirt(std::uint32_t color, float bottom) {
    Brush(color);
    Trunk(bottom, TrunkTop, ShirtCloth, true);
    return *this;
}

Tailor& Tailor::Sleeves(std::uint32_t color, float end) {
    _m.Paint(color);
    Arms(end, ArmTop, ShirtCloth, true);
    return *this;
}

Tailor& Tailor::Trousers(std::uint32_t color, float end) {
    Brush(color);
    // The seat is thinner than a shirt, 0.006 against 0.014, so a shirt hangs over it. Legs that
    // end above LongLeg get a hem to close the gap around the skin.
    Trunk(TrunkBottom, Waist + 0.01f, TrouserCloth, false);
    Legs(end, ThighTop, ShirtCloth, end > LongLeg);
    return *this;
}

Tailor& Tailor::Hoop(std::uint32_t color, float bottom, float top, float lift) {
    Brush(color);
    Trunk(bottom, top, ShirtCloth + lift, false);
    return *this;
}

Tailor& Tailor::ArmHoop(std::uint32_t color, float bottom, float top, float lift) {
    _m.Paint(color);
    // Only a ring that stands more than 0.01 proud is hemmed, to close the step under its lower
    // edge.
    Arms(bottom, top, ShirtCloth + lift, lift > 0.01f);
    return *this;
}

Tailor& Tailor::LegHoop(std::uint32_t color, float bottom, float top, float lift) {
    _m.Paint(color);
    Legs(bottom, top, ShirtCloth + lift, lift > 0.01f);
    return *this;
}

Tailor& Tailor::Seam(std::uint32_t color, float end) {
    BothSides(_m.Paint(color), [&](int side) {
        _m.Bones(Thigh + side, Shin + side, {0, KneeHeight + 0.075f, 0}, {0, KneeHeight - 0.075f, 0});
        // A quarter turn brings the front of the leg's loft round to its outer side.
        _m.At({LegX, 0, 0}, {0, 90, 0}, [&] {
            _leg.Patch(_m, end, {-0.016f, 0.016f}, 0.69f, {-0.016f, 0.016f}, ShirtCloth + PatchStep);
        });
    });
    return *this;
}

Tailor& Tailor::LegDots(std::uint32_t color, float end, float radius) {
    BothSides(_m.Paint(color), [&](int side) {
        _m.Bones(Thigh + side, Shin + side, {0, KneeHeight + 0.075f, 0}, {0, KneeHeight - 0.075f, 0});
        float turn = side == 0 ? 0.0f : 40.0f;
        // Turning 137 degrees for each step of 0.045 down scatters the dots around the leg. With
        // an end of 0.3 and a radius of 0.02 there are eight, the lowest at 0.335. The left leg
        // starts 40 degrees on, so that it does not mirror the right.
        for (float y = 0.65f; y > end + radius; y -= 0.045f, turn += 137) {
            _m.At({LegX, 0, 0}, {0, turn, 0},
                  [&] { _m.Disc(_leg.Front(0, y, ShirtCloth + PatchStep), radius, Math::Forward, 6); });
        }
    });
    return *this;
}

Tailor& Tailor::Bib(std::uint32_t color, float bottom, float lowerHalf, float top, float upperHalf, int layer) {
    // Turns shares of the half-width into distances: 0.6 at a height of 1.24 on the fat trunk is
    // 0.6 * 0.138, about 0.083.
    const float lower = Front(lowerHalf, bottom).x, upper = Front(upperHalf, top).x;
    _trunk.Patch(Brush(color), bottom, {-lower, lower}, top, {-upper, upper},
                 ShirtCloth + PatchStep * static_cast<float>(layer));
    return *this;
}

Tailor& Tailor::Pocket(std::uint32_t color, float left, float right, float bottom, float top, int layer) {
    // Both edges are measured at `top` and used at both heights, which keeps the sides upright
    // where the trunk changes width.
    const Vec2 range(Front(left, top).x, Front(right, top).x);
    _trunk.Patch(Brush(color), bottom, range, top, range, ShirtCloth + PatchStep * static_cast<float>(layer));
    return *this;
}

Tailor& Tailor::Buttons(std::uint32_t color, float x, float bottom, float top, int count, float radius) {
    for (int button = 0; button < count; ++button) {
        // The max avoids dividing by zero, and puts a single button at `bottom`.
        const float y = glm::mix(bottom, top, static_cast<float>(button) / static_cast<float>(std::max(count - 1, 1)));
        // Two short steps along the surface, crossed, give the outward direction that the button
        // faces.
        const Vec3 up = Front(x, y + 0.02f) - Front(x, y - 0.02f), across = Front(x + 0.1f, y) - Front(x - 0.1f, y);
        Brush(color).Disc(Front(x, y, 3 * PatchStep), radius, glm::normalize(glm::cross(across, up)), 6);
    }
    return *this;
}

Tailor& Tailor::Collar(std::uint32_t color) {
    Brush(color).MirrorX([&] {
        const Vec3 tip = Front(0.3f, 1.13f, 0.022f);
        _m.Polygon({Front(0.02f, 1.2f, 0.022f), tip, Front(0.62f, 1.22f, 0.022f), Front(0.3f, 1.25f, 0.03f)},
                   glm::normalize(Vec3(0.1f, 0.6f, 0.8f)));
    });
    return *this;
}

Tailor& Tailor::Belt(std::uint32_t color, std::uint32_t buckle) {
    Hoop(color, Waist - 0.05f, Waist + 0.01f, 0.012f);
    // The buckle's centre lies below the belt's face, but half its depth brings its front to
    // 0.0225 against the belt's 0.012.
    Brush(buckle).Box(Front(0, Waist - 0.02f, 0.01f), {0.085f, 0.07f, 0.025f});
    return *this;
}

Tailor& Tailor::Skirt(std::uint32_t color, float bottom) {
    const Loft::Section waist = _trunk.At(Waist);
    // The hem has to clear the trunk as well as the legs, which on the thin body need 0.11 + 0.058
    // + 0.05 = 0.218.
    const float hem = std::max(waist.halfWidth + 0.02f, LegX + _leg.At(0.69f).halfWidth + 0.05f);
    // `bottom` must be under 0.69 to keep the sections in rising order.
    const Loft skirt{{{bottom, hem, waist.halfDepth + 0.05f, waist.forward},
                      {0.69f, hem - 0.015f, waist.halfDepth + 0.025f, waist.forward},
                      waist},
                     _trunk.sides};
    skirt.Band(_m.Paint(color).Bone(Hips), bottom, Waist, ShirtCloth + PatchStep, true);
    return *this;
}

void Tailor::BareFeet() {
    BothSides(_m, [&](int side) {
        _m.Bone(Foot + side).Ellipsoid({LegX, 0.05f, 0.04f}, {0.065f, 0.055f, 0.125f}, 7);
        _m.Sphere({LegX - 0.03f, 0.032f, 0.155f}, 0.03f, 5).Rod({LegX, 0.05f, 0}, {LegX, 0.16f, 0}, 0.048f);
    });
}

Tailor& Tailor::Skin(SkinType type) {
    constexpr float Wrist = WristHeight - 0.02f;
    Brush(0xFFFFFF);
    // The bare trunk starts at Waist - 0.02 and trousers reach Waist + 0.01, so an overlap of 0.03
    // hides the join.
    if (type == SkinType::WithBody || type == SkinType::FullNaked)
        Trunk(type == SkinType::WithBody ? Waist - 0.02f : TrunkBottom, TrunkTop, 0, false);
    if (type == SkinType::Legs || type == SkinType::FullNaked) Legs(AnkleHeight - 0.02f, ThighTop, 0, false);
    if (type == SkinType::Feet || type == SkinType::FullNaked) BareFeet();
    // Skin goes 0.02 up into a long sleeve, so that no gap opens at the cuff.
    if (type == SkinType::Wrist) Arms(Wrist, LongSleeve + 0.02f, 0, false);
    if (type == SkinType::Forearm) Arms(Wrist, ShortSleeve, 0, false);
    if (type == SkinType::ArmFull || type == SkinType::WithBody || type == SkinType::FullNaked)
        Arms(Wrist, ArmTop, 0, false);
    return *this;
}

Tailor& Tailor::Hands(float puff) {
    BothSides(_m, [&](int side) {
        // The origin is the hand's centre at 0.66, where the rig ends the arm's second bone. The
        // scale applies to `puff` too: 0.01 becomes 0.0125 at a scale of 1.25.
        _m.Push({ShoulderX, 0.66f, 0}, {}, Vec3(_handScale));
        _m.Bone(Palm + side).Ellipsoid({0, 0.012f, 0}, Vec3(0.038f, 0.062f, 0.056f) + puff, 6);
        _m.Cone({-0.005f, 0.02f, 0.03f}, {-0.012f, -0.002f, 0.098f}, 0.025f + puff, 0.017f + puff, 5);
        _m.Bone(Fingers + side).Ellipsoid({0, -0.048f, -0.015f}, Vec3(0.025f, 0.052f, 0.04f) + puff, 6);
        _m.Bone(Index + side).Cone({0, -0.015f, 0.032f}, {0, -0.102f, 0.036f}, 0.021f + puff, 0.015f + puff, 5);
        _m.Pop();
    });
    return *this;
}

} // namespace Content
