/*
 * Holds the table of eyewear, in which each entry pairs a suit id with a function that models it
 * on the face. Frame builds ordinary glasses from a lens callback that is drawn around its own
 * origin, and AtLens moves that origin in front of the right eye while MirrorX supplies the left.
 * Rim, Tinted and Bars are such lenses, and Strap replaces the temples for things tied round the
 * head. Colour carries over from one call to the next, so the order of painting matters.
 */
#include "characters/suits/SuitTypes.h"
#include "content/characters/wardrobe/Garments.h"
#include "platform/modelling/Outlines.h"

namespace Content::Garments {
namespace {

using namespace SuitTypes;

constexpr std::uint32_t White = 0xF6F4EE, Black = 0x23232B, Gold = 0xFFC93C, Pink = 0xFF5C9A;
constexpr Vec3 RightLens{0.095f, 0.03f, 0.252f};

void AtLens(MeshBuilder& m, const MeshBuilder::Shapes& lens) {
    m.At(RightLens, {0, 10, 0}, lens);
}

/// Bridge and temples, and `lens` in front of each eye.
void Frame(MeshBuilder& m, std::uint32_t color, const MeshBuilder::Shapes& lens) {
    m.Paint(color).Box({0, 0.05f, 0.262f}, {0.05f, 0.014f, 0.014f});
    m.MirrorX([&] {
        // Painted again inside the mirrored part, because a lens such as Tinted ends on its glass
        // colour and the temple must not take that.
        m.Paint(color).Tube({{0.165f, 0.05f, 0.238f}, {0.225f, 0.05f, 0.14f}, {0.246f, 0.045f, -0.02f}}, 0.009f, 3);
        AtLens(m, lens);
    });
}

void Rim(MeshBuilder& m, float radius, int sides) {
    m.Torus({}, radius, 0.011f, Math::Forward, sides, 3);
}

// The first extrusion is the rim, in the colour that the caller has painted. The glass is the same
// outline shrunk about the origin and moved 0.004 forward, so it stands just proud of the rim, and
// the outline has to surround the origin.
void Tinted(MeshBuilder& m, const std::vector<Vec2>& outline, std::uint32_t glass) {
    m.Extrude({}, outline, 0.014f)
        .Paint(glass)
        .Push({0, 0, 0.004f}, {}, {0.78f, 0.76f, 1})
        .Extrude({}, outline, 0.012f)
        .Pop();
}

void Strap(MeshBuilder& m, std::uint32_t color, float width, float tilt = 0) {
    m.Paint(color).At({0, 0.04f, 0}, {0, 0, tilt}, [&] {
        m.Lathe({}, {{0.246f, -width / 2}, {0.241f, width / 2}}, 12);
    });
}

// The bars share a span of 0.124 from -0.062 to 0.062, so 2 bars are 0.124 apart and 4 are about
// 0.041 apart. The count must be at least 2, as 1 would divide by zero.
void Bars(MeshBuilder& m, int count) {
    m.Row(count, {0, 0.124f / static_cast<float>(count - 1), 0}, [&] {
        m.Box({0, -0.062f, 0}, {0.15f, 0.017f, 0.014f});
    });
    m.MirrorX([&] { m.Box({0.07f, 0, 0}, {0.017f, 0.13f, 0.014f}); });
}

std::vector<Vec2> Oblong() {
    return Outlines::RoundedRectangle({0.165f, 0.13f}, 0.035f, 1);
}

} // namespace

const std::vector<Accessory>& Glasses() {
    static const std::vector<Accessory> glasses{
        {GlassesNone, [](MeshBuilder&) {}},
        {GlassesRound, [](MeshBuilder& m) { Frame(m, 0x6B4630, [&] { Rim(m, 0.074f, 10); }); }},
        {GlassesSquare, [](MeshBuilder& m) { Frame(m, Black, [&] { Bars(m, 2); }); }},
        {GlassesSun, [](MeshBuilder& m) { Frame(m, Black, [&] { Tinted(m, Oblong(), 0x3A4660); }); }},
        {GlassesAviator,
         [](MeshBuilder& m) {
             // The outline is lopsided, reaching 0.085 outwards but only 0.075 towards the nose.
             // It is drawn for the right eye, and the mirroring in Frame turns it round for the
             // left.
             Frame(m, Gold, [&] {
                 Tinted(
                     m,
                     {{-0.075f, 0.06f}, {-0.06f, -0.03f}, {0, -0.08f}, {0.06f, -0.07f}, {0.085f, 0}, {0.07f, 0.065f}},
                     0x2F5548);
             });
         }},
        {GlassesHeart,
         [](MeshBuilder& m) {
             Frame(m, 0xD9363E, [&] {
                 Tinted(m,
                        Outlines::Symmetric(
                            {{0.001f, -0.095f}, {0.09f, 0.01f}, {0.08f, 0.065f}, {0.04f, 0.082f}, {0.001f, 0.05f}}),
                        Pink);
             });
         }},
        {GlassesStar,
         [](MeshBuilder& m) { Frame(m, Gold, [&] { Tinted(m, Outlines::Star(5, 0.115f, 0.066f), 0x7A3FC0); }); }},
        {GlassesMonocle,
         [](MeshBuilder& m) {
             // There is no Frame, so only one eye gets a lens. The chain is drawn in the lens's
             // own space and hangs from its rim.
             AtLens(m.Paint(Gold), [&] {
                 Rim(m, 0.072f, 10);
                 m.Tube({{0.07f, -0.02f, 0}, {0.1f, -0.16f, -0.01f}, {0.08f, -0.28f, -0.06f}}, 0.005f, 3);
             });
         }},
        {GlassesEyePatch,
         [](MeshBuilder& m) {
             Strap(m, Black, 0.02f, -12);
             // Has no paint of its own and stays in the strap's black.
             m.Ellipsoid(RightLens - Vec3(0.004f, 0, 0.035f), {0.075f, 0.078f, 0.045f}, 7);
         }},
        {GlassesSki,
         [](MeshBuilder& m) {
             Strap(m, 0x2F6FD6, 0.06f);
             m.Paint(White)
                 .Box({0, 0.045f, 0.21f}, {0.37f, 0.15f, 0.1f}, 0.03f)
                 .Paint(0xFF9A3C)
                 .Box({0, 0.045f, 0.245f}, {0.32f, 0.11f, 0.045f}, 0.02f);
         }},
        {GlassesCinema,
         [](MeshBuilder& m) {
             Frame(m, White, [&] { m.Box({}, {0.18f, 0.135f, 0.012f}); });
             AtLens(m, [&] { m.Paint(0xE5484D).Panel({0, 0, 0.008f}, {0.125f, 0.09f}); });
             // Frame would give both eyes the same colour, so the coloured panels are added after
             // it, and this flip of x carries the second one to the left eye. They sit at 0.008,
             // clear of the white box, whose front is at 0.006.
             m.Push({}, {}, {-1, 1, 1});
             AtLens(m, [&] { m.Paint(0x35C8E8).Panel({0, 0, 0.008f}, {0.125f, 0.09f}); });
             m.Pop();
         }},
        {GlassesMask,
         [](MeshBuilder& m) {
             Strap(m, Black, 0.07f);
             m.MirrorX([&] {
                 m.At(RightLens - Vec3(0, 0, 0.025f), {0, 16, 0},
                      [&] { m.Torus({}, 0.068f, 0.024f, Math::Forward, 8, 4); });
             });
         }},
        {GlassesShutter, [](MeshBuilder& m) { Frame(m, 0x7BE03C, [&] { Bars(m, 4); }); }},
    };
    return glasses;
}

} // namespace Content::Garments
